// Player input given as a player gives it: the pointer pressed, moved and released, keys pressed
// and text typed, each taking the frames it takes in the game. The script runner and the autoplay
// bot both play through it, so neither ever calls the game to make a move. Screen positions are
// pixels with the origin at the bottom left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

class Engine;

class ScriptedInput {
public:
    explicit ScriptedInput(Engine& engine) : _engine(engine) {}

    // One frame each.
    void Press(Vector2 screen);
    void Release(Vector2 screen);
    void Type(const std::string& text);
    // Press, one frame, release, one frame.
    void Tap(Vector2 screen);
    // Press at `from`, move to `to` in `steps` equal steps, one a frame, release there.
    void Drag(Vector2 from, Vector2 to, int64_t steps);
    // Press at the first point, move on to each next one in `stepsPerLeg` equal steps, one a
    // frame, release on the last.
    void DragAlong(const std::vector<Vector2>& path, int64_t stepsPerLeg);
    // Down for one frame, up for one frame.
    void Key(KeyCode key);
    // Frames of the engine's target rate; stops early once the game is told to quit.
    void RunFrames(int64_t frames);

private:
    Engine& _engine;
};
