/*
 * Follows the manager's events to fill one record per battle. The chosen area starts it with a
 * snapshot of the launch state, each late update adds the frame's length and any pointer change,
 * and a win or a loss closes it and hands it on. Frame numbers, the frame-length runs and endFrame
 * must agree, so both the late update and the outcome go through CaptureFrame, which counts a
 * frame once.
 */
#include "replay/BattleRecorder.h"

#include "battle/GameManager.h"
#include "battle/Node.h"
#include "economy/BalanceSetting.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/Region.h"

using Tamber::Balance::GameManager;

namespace {
constexpr double c_checkSeconds = 1;
}

void BattleRecorder::Bind(GameManager& manager, Camera& camera, std::string build) {
    _manager = &manager;
    _camera = &camera;
    _build = std::move(build);
    manager.OnAreaChosen.AddListener([this](Region& area) { Begin(area); });
    manager.OnDebugWin.AddListener([this] { CaptureKey("F1"); });
    manager.OnWinEvent.AddListener([this] { End("win"); });
    manager.OnLoseEvent.AddListener([this] { End("lose"); });
}

void BattleRecorder::Begin(const Region& area) {
    Engine& engine = GetEngine();
    // Also empties the outcome, so Finished() is false again until this battle ends.
    _record = {};
    _record.build = _build;
    _record.randomState = engine.GetRandom().State();
    _record.level = Level::Current();
    _record.areaName = area.GetObject().Name();
    for (const auto& province : area.Provinces) {
        const Vector3 at = province->ProvinceObject->GetTransform().Position();
        // A battle area gathers provinces of several regions: each keeps its power in its own.
        _record.area.push_back({at.x, at.y, province->Fraction, province->PowerLevel()});
    }
    _record.powerMultiplier = BalanceSetting::PowerMultiplier();
    _record.fractionCounts = GameManager::FractionCount.Entries();
    const Vector3 camera = _camera->GetTransform().Position();
    _record.cameraX = camera.x;
    _record.cameraY = camera.y;
    _record.cameraZ = camera.z;
    _record.cameraSize = _camera->orthographicSize;
    for (const char* code : c_upgradeCodes)
        _record.upgrades[code] = engine.Prefs().GetInt(std::string(code) + "_Upgrade");
    // A battle begins as its first frame's new objects wake, before the frame's physics steps:
    // the clock has counted the frame already, the steps not yet.
    const Time& time = engine.GetTime();
    // Makes the current frame number 1: with frameCount at 501 the start is 500, and Frame() gives
    // 1 until the next frame.
    _startFrame = time.frameCount - 1;
    // The frame's own length is taken off to get the lag before it: clock 10.00, frame 0.02 and
    // steps at 9.97 give 0.01.
    _record.fixedPhase = time.time - time.deltaTime - time.fixedTime;
    _captured = 0;
    _seconds = 0;
    _nextCheck = c_checkSeconds;
    _recording = true;
}

int64_t BattleRecorder::Frame() const {
    return GetTime().frameCount - _startFrame;
}

void BattleRecorder::LateUpdate() {
    if (!_recording) return;
    CaptureFrame();
    // The slack keeps rounding in the summed lengths from pushing a check one frame late. After a
    // frame longer than a second the due time still moves by one second, so the following frames
    // take a board each until it has caught up.
    if (_seconds + 1e-9 >= _nextCheck) {
        CaptureBoard();
        _nextCheck += c_checkSeconds;
    }
}

// Once per frame, whichever of the late update and the outcome comes first.
void BattleRecorder::CaptureFrame() {
    const int64_t frame = Frame();
    // An outcome that comes after the late update finds its frame already taken; counting it twice
    // would make the runs add up to more than endFrame.
    if (frame <= _captured) return;
    _captured = frame;
    const float seconds = GetTime().unscaledDeltaTime;
    _record.AddFrameTime(seconds);
    _seconds += seconds;
    const Input& input = GetInput();
    const Vector3 world = _camera->ScreenToWorldPoint(input.MousePosition());
    const RecordedPointer now{frame, world.x, world.y, input.GetMouseButton(0)};
    const RecordedPointer* last = _record.pointer.empty() ? nullptr : &_record.pointer.back();
    // A row is kept only when the pointer moved or the button changed, and it holds until the next
    // row. The first frame writes one in any case, as there is nothing to compare with.
    if (!last || last->x != now.x || last->y != now.y || last->down != now.down)
        _record.pointer.push_back(now);
}

// A replay presses the key before the frame it was pressed on, as the player's pointer.
void BattleRecorder::CaptureKey(const char* key) {
    if (_recording) _record.keys.push_back({Frame(), key});
}

void BattleRecorder::CaptureBoard() {
    std::vector<BoardNode> nodes;
    for (const Ref<Node>& node : _manager->Nodes)
        if (node) nodes.push_back({node->Fraction(), node->UnitCount()});
    _record.boards.push_back(BoardCheck::Of(Frame(), std::move(nodes)));
}

void BattleRecorder::End(const char* outcome) {
    if (!_recording) return;
    // The last frame's length and board go in before the record is closed. Recording stops before
    // the listeners are called, so they see a finished recorder, and a second outcome is ignored.
    CaptureFrame();
    CaptureBoard();
    _record.endFrame = Frame();
    _record.outcome = outcome;
    _recording = false;
    OnRecorded.Invoke(_record);
}
