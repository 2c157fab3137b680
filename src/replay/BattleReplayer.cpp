/*
 * Sets up the recorded start state, launches the battle and ticks the engine through the recorded
 * frames, feeding pointer and keys before each tick. A BattleRecorder bound to the same manager
 * records the replay, and its boards are compared with the recorded ones as they come in. Start
 * must come first, as it creates that recorder; Step then runs until Over, and Verdict compares
 * what is left, the outcome and the last frame. The frame counter and the two row indexes only
 * move forward between starts.
 */
#include "replay/BattleReplayer.h"

#include "battle/GameManager.h"
#include "economy/BalanceSetting.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"
#include "replay/BattleArea.h"
#include "replay/BattleRecorder.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldState.h"

using Tamber::Balance::GameManager;

namespace {
std::string NodeText(const BoardNode& node) {
    return "fraction " + std::to_string(node.fraction) + ", " + std::to_string(node.units) +
           " units";
}

// Names the first thing that differs: the number of nodes, then the first unequal node by index.
// The last line is reached only when the nodes agree and the hashes do not.
std::string BoardDifference(const BoardCheck& recorded, const BoardCheck& replayed) {
    const std::string at = "frame " + std::to_string(recorded.frame);
    if (recorded.nodes.size() != replayed.nodes.size())
        return at + ": " + std::to_string(replayed.nodes.size()) + " nodes, recorded " +
               std::to_string(recorded.nodes.size());
    for (size_t i = 0; i < recorded.nodes.size(); ++i)
        if (recorded.nodes[i] != replayed.nodes[i])
            return at + ", node " + std::to_string(i) + ": " + NodeText(replayed.nodes[i]) +
                   ", recorded " + NodeText(recorded.nodes[i]);
    return at + ": the board hash differs";
}
}  // namespace

BattleReplayer::BattleReplayer(Engine& engine, GameManager& manager, Camera& camera,
                               WorldState& world)
    : _engine(engine), _manager(manager), _camera(camera), _world(world) {}

void BattleReplayer::Start(const BattleRecord& record) {
    // Kept as a copy, since every later step reads it after the caller's record may be gone.
    _record = record;
    _frame = 0;
    _nextPointer = 0;
    _nextKey = 0;
    Level::SetCurrent(record.level);
    for (const auto& [code, level] : record.upgrades)
        _engine.Prefs().SetInt(code + "_Upgrade", level);
    BalanceSetting::SetPowerMultiplier(record.powerMultiplier);
    // Before the check recorder takes its start state from the same event.
    _manager.OnAreaChosen.AddListener([this](Region&) { RestoreLaunchState(); });
    BattleRecorder& check =
        _engine.GetScene().CreateObject("ReplayCheck").AddComponent<BattleRecorder>();
    check.Bind(_manager, _camera, record.build);
    _check = &check;
    _camera.GetTransform().SetPosition(Vector3(record.cameraX, record.cameraY, record.cameraZ));
    _camera.orthographicSize = record.cameraSize;
    MatchFixedPhase();
    // The battle begins in the first frame played, as a tap begins it in the tap's frame.
    GameManager::LunchBattle(
        BattleArea::Make(_engine.GetScene(), _world, _record.areaName, _record.area));
}

// Runs within the launch event and not in Start, because the tick in MatchFixedPhase and the
// making of the area come in between and could draw random numbers. The counts are cleared first,
// so no fraction of another battle stays, and put back in the recorded order.
void BattleReplayer::RestoreLaunchState() {
    _engine.GetRandom().SetState(_record.randomState);
    GameManager::FractionCount.Clear();
    for (const auto& [fraction, count] : _record.fractionCounts)
        GameManager::FractionCount[fraction] = count;
}

// One frame before the launch brings the physics steps as far behind the clock as they were
// before the recorded battle's first frame, so they fall on the same frames of the battle.
void BattleReplayer::MatchFixedPhase() {
    const Time& time = _engine.GetTime();
    const double behind = time.time - time.fixedTime;
    // A lag already too large is brought round by whole steps. With 0.005 recorded, 0.015 now and
    // steps of 0.02, the difference of -0.01 becomes 0.01; that tick makes the lag 0.025, one
    // whole step and the recorded 0.005. A difference of 0 needs no tick.
    double frame = _record.fixedPhase - behind;
    while (frame < 0) frame += time.fixedDeltaTime;
    if (frame > 0) _engine.Tick(float(frame));
}

bool BattleReplayer::Over() const {
    // Before Start there is no recorder, which counts as over, so Step does nothing. Otherwise the
    // replay ends with its own outcome, with the last recorded frame or at the first differing
    // board.
    return !_check || _check->Finished() || _frame >= _record.endFrame ||
           !FirstDifference().empty();
}

bool BattleReplayer::Step() {
    if (Over()) return false;
    // Counted up before use, as recorded frames start at 1. The input is fed ahead of the tick so
    // that the battle reads it within this very frame.
    const int64_t frame = ++_frame;
    FeedPointer(frame);
    FeedKeys(frame);
    _engine.Tick(_record.FrameSeconds(frame));
    return !Over();
}

void BattleReplayer::FeedPointer(int64_t frame) {
    if (_nextPointer >= _record.pointer.size()) return;
    const RecordedPointer& pointer = _record.pointer[_nextPointer];
    // Only the next row is looked at, so rows must be in rising order of frames. With rows for
    // frames 1 and 40, the pointer stays where frame 1 put it through frame 39.
    if (pointer.frame != frame) return;
    ++_nextPointer;
    // The rows hold world positions, so the point is turned into a screen position through the
    // camera as it stands now.
    const Vector3 screen = _camera.WorldToScreenPoint(Vector3(pointer.x, pointer.y, 0));
    Input& input = _engine.GetInput();
    input.FeedMouseMove(screen.x, screen.y);
    // Fed only on a change, so a button held over many frames is not pressed anew on each.
    if (input.GetMouseButton(0) != pointer.down) input.FeedMouseButton(0, pointer.down);
}

// Lets go of the keys pressed on the frame before and presses the ones recorded for this one.
void BattleReplayer::FeedKeys(int64_t frame) {
    Input& input = _engine.GetInput();
    for (KeyCode key : _held) input.FeedKey(key, false);
    _held.clear();
    // Takes all rows due by now, so two keys recorded on frame 12 both go down before tick 12 and
    // are let go before tick 13.
    for (; _nextKey < _record.keys.size() && _record.keys[_nextKey].frame <= frame; ++_nextKey) {
        const KeyCode key = KeyCodeFromName(_record.keys[_nextKey].key);
        input.FeedKey(key, true);
        _held.push_back(key);
    }
}

// The first board check of the replay that is not the recorded one, as text; empty while they
// agree.
std::string BattleReplayer::FirstDifference() const {
    if (!_check) return {};
    const std::vector<BoardCheck>& replayed = _check->Record().boards;
    // Compares only as many boards as both sides have, so it can be asked in mid-replay. The frame
    // comes before the hash, as boards of different frames say nothing about each other.
    for (size_t i = 0; i < replayed.size() && i < _record.boards.size(); ++i) {
        if (replayed[i].frame != _record.boards[i].frame)
            return "the board was taken on frame " + std::to_string(replayed[i].frame) +
                   ", recorded on frame " + std::to_string(_record.boards[i].frame);
        if (replayed[i].hash != _record.boards[i].hash)
            return BoardDifference(_record.boards[i], replayed[i]);
    }
    return {};
}

ReplayVerdict BattleReplayer::Verdict() const {
    ReplayVerdict verdict;
    verdict.frame = _frame;
    // A differing board is reported ahead of the outcome, since it is the earlier sign of the two
    // battles parting.
    if (std::string apart = FirstDifference(); !apart.empty()) {
        verdict.text = "the replay went apart at " + apart;
        return verdict;
    }
    const BattleRecord& replayed = _check->Record();
    // A replay that reached no outcome has an empty one and an endFrame of 0, so it fails here: a
    // win recorded on frame 900 reads "no outcome, recorded win on frame 900".
    if (replayed.outcome != _record.outcome || replayed.endFrame != _record.endFrame) {
        verdict.text = "the replay went apart at frame " + std::to_string(verdict.frame) + ": " +
                       (replayed.outcome.empty() ? "no outcome" : replayed.outcome) +
                       ", recorded " + _record.outcome + " on frame " +
                       std::to_string(_record.endFrame);
        return verdict;
    }
    verdict.same = true;
    verdict.text = "the replay ended the same: " + _record.outcome + " on frame " +
                   std::to_string(_record.endFrame) + ", " + std::to_string(_record.boards.size()) +
                   " boards alike";
    return verdict;
}

ReplayVerdict BattleReplayer::Play(const BattleRecord& record) {
    Start(record);
    while (Step()) {
    }
    return Verdict();
}
