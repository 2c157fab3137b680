// A small scene that shows each kind of drawing the front end does (a province-like polygon, an
// atlas sprite, a line, texts) and a button that counts its clicks, so screenshots and scripted
// runs can prove the whole pipeline.
#pragma once

class Engine;

namespace TestScene {
inline constexpr const char* Name = "TestScene";
// The preference key the button's click counter is stored under.
inline constexpr const char* ClicksKey = "TEST_SCENE_CLICKS";
// The preference key the taps on the scene's ball (a world collider) are counted under.
inline constexpr const char* BallTapsKey = "TEST_SCENE_BALL_TAPS";

void Build(Engine& engine);
}  // namespace TestScene
