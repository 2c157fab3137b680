// Makes an engine the current one (Engine::Current) until the scope ends, then the one before.
// An engine run inside another one's frame (a battle played again in a world of its own) is the
// current engine only while its own frames run; around them the outer engine is current again.
#pragma once

class Engine;

class EngineScope {
public:
    explicit EngineScope(Engine& engine);
    ~EngineScope();
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;

private:
    Engine* _previous;
};
