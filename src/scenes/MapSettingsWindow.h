// The settings window of the world map: a button in the map's top-right corner opens it; its
// switches (music, voices, vibration, the map's colouring) act on the running map, resetting the
// progress asks for a confirmation first, and "Back" returns to the map. The map's corner also
// shows the level of the coming battle. The map scene calls Make once while it is being built.
#pragma once

#include "platform/core/Ref.h"

class Button;
class MenuUI;
class Scene;
class SceneObject;

namespace MapSettingsWindow {
struct Parts {
    Ref<MenuUI> menu;
    Ref<SceneObject> window;
    Ref<SceneObject> resetConfirm;
    Ref<Button> openButton;
};

Parts Make(Scene& scene);
}  // namespace MapSettingsWindow
