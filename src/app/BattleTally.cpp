/*
 * Measures the first battle of a run by looking at the game at the end of each frame. OnFrame
 * first attaches to a newly made battle controller, whose start and end events switch _running on
 * and off; while it is on, the player's units are counted and the change since the last frame is
 * booked as gained or lost. Once an ending is stored, later battles are ignored.
 */
#include "app/BattleTally.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/Node.h"
#include "battle/PoolUnits.h"
#include "battle/Unit.h"
#include "platform/core/Engine.h"
#include "worldmap/model/WorldState.h"

namespace {
using Tamber::Balance::GameManager;
constexpr int c_playerFraction = WorldState::c_playerFraction;
}  // namespace

BattleTally::BattleTally(Engine& engine) : _engine(engine) {
    _frameListener = engine.OnEndOfFrame.AddListener([this] { OnFrame(); });
}

BattleTally::~BattleTally() {
    // The listener captures `this`, so it must not outlive the tally.
    _engine.OnEndOfFrame.RemoveListener(_frameListener);
}

double BattleTally::Seconds() const {
    // Time is counted in frames: 600 frames at a target rate of 60 are 10 seconds. The floor of 1
    // covers a target rate of 0 or below.
    const double rate = std::max(1, _engine.GetTime().targetFrameRate);
    const int64_t end = _running ? _engine.GetTime().frameCount : _endFrame;
    return double(end - _startFrame) / rate;
}

void BattleTally::OnFrame() {
    ListenToBattle();
    if (!_running) return;
    const int units = PlayerUnits();
    // The battle's first count only sets the baseline, so the units present at the start are not
    // booked as produced. After that the net change of a frame counts: from 20 to 23 adds 3 to
    // produced.
    if (_lastUnits) {
        _produced += std::max(0, units - *_lastUnits);
        _lost += std::max(0, *_lastUnits - units);
    }
    _lastUnits = units;
}

// The battle controller is made with each map scene: the tally listens to every new one, so the
// first battle is caught whichever scene hosts it.
void BattleTally::ListenToBattle() {
    GameManager* manager = GameManager::Instance.Get();
    // Each controller is listened to once; attaching again every frame would pile up listeners.
    if (!manager || _listened == manager) return;
    _listened = manager;
    manager->OnBattleStartEvent.AddListener([this] {
        if (_won || _running) return;
        _running = true;
        _startFrame = _engine.GetTime().frameCount;
    });
    manager->OnWinEvent.AddListener([this] { Ended(true); });
    manager->OnLoseEvent.AddListener([this] { Ended(false); });
}

void BattleTally::Ended(bool won) {
    if (!_running) return;
    _running = false;
    _won = won;
    _endFrame = _engine.GetTime().frameCount;
}

int BattleTally::PlayerUnits() const {
    int units = 0;
    if (GameManager* manager = GameManager::Instance.Get())
        for (const Ref<Node>& node : manager->Nodes)
            if (node && node->Fraction() == c_playerFraction) units += node->UnitCount();
    // The pool's list can hold units that are not in play, so only active ones count.
    if (const PoolUnits* pool = PoolUnits::Instance.Get())
        for (const Ref<Unit>& unit : pool->Units())
            if (unit && unit->IsActiveAndEnabled() && unit->IsActive() &&
                unit->Fraction() == c_playerFraction)
                ++units;
    return units;
}
