/*
 * Turns scripted gestures into engine input events and runs the engine after them, so each event
 * gets a frame in which the game can see it. The gestures build on one another: a tap is a press
 * and a release, and a drag is a path of two points. They all advance time through RunFrames.
 */
#include "autoplay/ScriptedInput.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

void ScriptedInput::Press(Vector2 screen) {
    Input& input = _engine.GetInput();
    input.FeedMouseMove(screen.x, screen.y);
    input.FeedMouseButton(0, true);
    RunFrames(1);
}

void ScriptedInput::Release(Vector2 screen) {
    Input& input = _engine.GetInput();
    input.FeedMouseMove(screen.x, screen.y);
    input.FeedMouseButton(0, false);
    RunFrames(1);
}

void ScriptedInput::Type(const std::string& text) {
    _engine.GetInput().FeedText(text);
    RunFrames(1);
}

void ScriptedInput::Tap(Vector2 screen) {
    Press(screen);
    Release(screen);
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, int64_t steps) {
    DragAlong({from, to}, steps);
}

void ScriptedInput::DragAlong(const std::vector<Vector2>& path, int64_t stepsPerLeg) {
    if (path.empty()) return;
    Press(path.front());
    // At least one step, so the division below never meets zero and each leg still ends on its
    // point.
    stepsPerLeg = std::max<int64_t>(1, stepsPerLeg);
    for (size_t leg = 1; leg < path.size(); ++leg) {
        const Vector2 from = path[leg - 1], to = path[leg];
        for (int64_t i = 1; i <= stepsPerLeg; ++i) {
            // With 4 steps from x 0 to x 100 the pointer visits 25, 50, 75 and 100. Counting
            // starts at 1 because the leg's start was already fed.
            const Vector2 at = from + (to - from) * (float(i) / float(stepsPerLeg));
            _engine.GetInput().FeedMouseMove(at.x, at.y);
            RunFrames(1);
        }
    }
    Release(path.back());
}

void ScriptedInput::Key(KeyCode key) {
    Input& input = _engine.GetInput();
    input.FeedKey(key, true);
    RunFrames(1);
    input.FeedKey(key, false);
    RunFrames(1);
}

void ScriptedInput::RunFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && !_engine.QuitRequested(); ++i) _engine.Run(1);
}
