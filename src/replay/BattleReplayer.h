// Plays a recorded battle again in a battle scene: the same start state, the recorded pointer fed
// through the engine's input on its frames, every frame as long as it was. A second recorder
// takes the board on the same frames, so the replay proves itself: it ends on the recorded frame
// with the recorded outcome and board, or says where it first went apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "replay/BattleRecord.h"

class Camera;
class Engine;
class WorldState;
class BattleRecorder;
namespace Tamber::Balance {
class GameManager;
}

struct ReplayVerdict {
    bool same = false;
    int64_t frame = 0;  // the frame it ended on, or where it first went apart
    std::string text;   // a line for the player or the log
};

class BattleReplayer {
public:
    BattleReplayer(Engine& engine, Tamber::Balance::GameManager& manager, Camera& camera,
                   WorldState& world);

    // Sets the start state and launches the battle on the recorded area.
    void Start(const BattleRecord& record);
    // Runs the next recorded frame; false once the replay is over.
    bool Step();
    bool Over() const;
    ReplayVerdict Verdict() const;
    // Start, then every frame to the end.
    ReplayVerdict Play(const BattleRecord& record);

private:
    // What the launch found, set as the recorded battle's launch found it.
    void RestoreLaunchState();
    void MatchFixedPhase();
    void FeedPointer(int64_t frame);
    void FeedKeys(int64_t frame);
    std::string FirstDifference() const;

    Engine& _engine;
    Tamber::Balance::GameManager& _manager;
    Camera& _camera;
    WorldState& _world;
    BattleRecord _record;
    Ref<BattleRecorder> _check;
    int64_t _frame = 0;  // battle frames played
    size_t _nextPointer = 0;
    size_t _nextKey = 0;
    std::vector<KeyCode> _held;
};
