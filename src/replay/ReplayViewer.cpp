#include "replay/ReplayViewer.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/EngineScope.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/InnerEngineView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "replay/BattleGlobals.h"
#include "replay/BattleRecorder.h"
#include "replay/BattleReplayer.h"

namespace {
// A slow frame of the window runs at most this many replay frames per step of speed; the rest of
// the time it was behind is dropped rather than caught up in a burst.
constexpr int c_framesPerStep = 4;
}  // namespace

// The replay's own engine, its battle and its globals. The battle's objects go with its globals in
// force and its engine current, as they came.
struct ReplayViewer::Playback {
    BattleGlobals globals;
    BattleRecord record;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<BattleReplayer> replayer;
    int64_t frame = 0;  // replay frames run
    double behind = 0;  // replay seconds not yet run
    bool over = false;

    ~Playback() {
        if (!engine) return;
        BattleGlobals::InForce own(globals);
        EngineScope current(*engine);
        replayer.reset();
        engine.reset();
    }
};

ReplayViewer::ReplayViewer() = default;

ReplayViewer::~ReplayViewer() = default;

bool ReplayViewer::CanWatch() const {
    return _recorder && _recorder->Finished() && BuildBattle;
}

bool ReplayViewer::Over() const {
    return _playback && _playback->replayer->Over();
}

int ReplayViewer::Speed() const {
    return Speeds.empty() ? 1 : Speeds[_speedIndex % Speeds.size()];
}

int64_t ReplayViewer::FramesPlayed() const {
    return _playback ? _playback->frame : 0;
}

void ReplayViewer::Watch() {
    if (Watching() || !CanWatch()) return;
    auto playback = std::make_unique<Playback>();
    playback->record = _recorder->Record();
    {
        BattleGlobals::InForce own(playback->globals);
        // A new engine makes itself current; outside its frames the scene's engine stays so.
        EngineScope outside(GetEngine());
        playback->engine = std::make_unique<Engine>();
        playback->engine->GetScreen() = GetEngine().GetScreen();
        playback->replayer = BuildBattle(*playback->engine);
        playback->replayer->Start(playback->record);
    }
    _playback = std::move(playback);
    _speedIndex = 0;
    ShowSpeed();
    HideOtherCanvases();
    if (auto* view = GetObject().GetComponent<InnerEngineView>())
        view->engine = _playback->engine.get();
    if (_overLine) _overLine->SetActive(false);
    if (_controls) _controls->SetActive(true);
}

void ReplayViewer::ToggleSpeed() {
    if (Speeds.empty()) return;
    _speedIndex = (_speedIndex + 1) % Speeds.size();
    ShowSpeed();
}

void ReplayViewer::ShowSpeed() {
    if (_speedText) _speedText->SetText("Speed " + std::to_string(Speed()) + "x");
}

void ReplayViewer::Leave() {
    if (!Watching()) return;
    if (auto* view = GetObject().GetComponent<InnerEngineView>()) view->engine = nullptr;
    _playback.reset();
    if (_controls) _controls->SetActive(false);
    ShowOtherCanvases();
}

void ReplayViewer::Update() {
    if (!_playback || _playback->over) return;
    Advance(double(GetTime().unscaledDeltaTime) * Speed());
    if (_playback->replayer->Over()) Finish();
}

void ReplayViewer::Advance(double seconds) {
    Playback& p = *_playback;
    p.behind += seconds;
    BattleGlobals::InForce own(p.globals);
    EngineScope current(*p.engine);
    p.engine->GetScreen() = GetEngine().GetScreen();
    const int most = c_framesPerStep * std::max(1, Speed());
    int run = 0;
    for (; run < most && !p.replayer->Over(); ++run) {
        const double next = p.record.FrameSeconds(p.frame + 1);
        if (p.behind < next) break;
        p.behind -= next;
        ++p.frame;
        p.replayer->Step();
    }
    if (run == most) p.behind = 0;
}

// The last frame stays on screen with the line that the replay is over, until the player leaves.
void ReplayViewer::Finish() {
    _playback->over = true;
    Log::Info("replay: " + _playback->replayer->Verdict().text);
    if (_overLine) _overLine->SetActive(true);
}

void ReplayViewer::OnDestroy() {
    _playback.reset();
}

void ReplayViewer::HideOtherCanvases() {
    const Canvas* own = Canvas::Of(GetObject());
    for (Canvas* canvas : GetObject().GetScene().FindObjectsOfType<Canvas>()) {
        if (canvas == own || !canvas->Enabled()) continue;
        canvas->SetEnabled(false);
        _hidden.emplace_back(canvas);
    }
}

void ReplayViewer::ShowOtherCanvases() {
    for (const Ref<Canvas>& canvas : _hidden)
        if (canvas) canvas->SetEnabled(true);
    _hidden.clear();
}
