// Pointer, touch, wheel and key state of the current frame, fed by the front end or a script.
#pragma once

class Engine;

class Input {
public:
    explicit Input(Engine& engine) : _engine(engine) {}
    // Start of a frame: latches what was fed since the last frame and routes pointer events.
    void BeginFrame() {}
    // End of a frame: clears the per-frame edges.
    void EndFrame() {}

private:
    [[maybe_unused]] Engine& _engine;
};
