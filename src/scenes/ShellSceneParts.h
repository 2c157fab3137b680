// Pieces the shell's scenes share: the main camera and the loading screen with its progress bar.
#pragma once

class Scene;
class SceneObject;
class UiBuilder;

namespace ShellSceneParts {
// The camera tagged "MainCamera".
SceneObject& MakeCamera(Scene& scene);
// A full-screen panel with the load's percentage and bar, made the loading screen of scene loads.
SceneObject& MakeLoadingScreen(UiBuilder& canvas);
// The application's version in a corner.
void MakeVersionLabel(UiBuilder& canvas);
// The window fades in whenever its object is switched on, instead of popping up.
void FadeIn(SceneObject& window);
}  // namespace ShellSceneParts
