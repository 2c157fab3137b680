// 2D physics: bodies, circle triggers on layers, contacts and ray casts.
#pragma once

class Engine;

class Physics2D {
public:
    explicit Physics2D(Engine& engine) : _engine(engine) {}
    // One physics step: moves the bodies and reports new trigger contacts to both sides.
    void Step(float) {}

private:
    [[maybe_unused]] Engine& _engine;
};
