// Watches the battles of a run from the battle controller's own events: when one starts, how it
// ends, how long it lasts, and the player's units gained and lost on the way. The player's units
// are those on its bases and those in flight; a send moves them from one to the other and changes
// nothing, a base making one or a captured base's garrison adds, a unit killed takes away.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class Engine;
namespace Tamber::Balance {
class GameManager;
}

class BattleTally {
public:
    explicit BattleTally(Engine& engine);
    ~BattleTally();
    BattleTally(const BattleTally&) = delete;
    BattleTally& operator=(const BattleTally&) = delete;

    // The first battle's ending; nothing while it runs or before it began.
    std::optional<bool> Won() const { return _won; }
    bool Running() const { return _running; }
    // The first battle's length so far, or its whole length once it ended.
    double Seconds() const;
    int Produced() const { return _produced; }
    int Lost() const { return _lost; }

private:
    void OnFrame();
    void ListenToBattle();
    void Ended(bool won);
    int PlayerUnits() const;

    Engine& _engine;
    ListenerHandle _frameListener;
    Ref<Tamber::Balance::GameManager> _listened;
    bool _running = false;
    std::optional<bool> _won;
    int64_t _startFrame = 0, _endFrame = 0;
    std::optional<int> _lastUnits;
    int _produced = 0, _lost = 0;
};
