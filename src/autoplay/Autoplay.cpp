#include "autoplay/Autoplay.h"

#include <cmath>

#include "battle/GameManager.h"
#include "battle/Level.h"
#include "economy/Money.h"
#include "platform/core/Engine.h"
#include "scenes/RegionsScene.h"
#include "worldmap/RegionFractionsSystem.h"

namespace {
using Tamber::Balance::GameManager;

constexpr int c_playerFraction = RegionFractionsSystem::c_playerFraction;
// How long the bot gives the screen to answer a tap, waits when there is nothing to do, takes
// for each leg of a drag and rests between two moves of a battle, in game seconds.
constexpr double c_settleSeconds = 0.5;
constexpr double c_idleSeconds = 0.1;
constexpr double c_dragLegSeconds = 0.1;
constexpr double c_moveRestSeconds = 0.5;
// The campaign starts in the first frame after the map's scene is made; one more and it has
// placed everything.
constexpr int64_t c_mapStartFrames = 2;

size_t PlayerProvinces() {
    const RegionFractionsSystem* campaign = RegionFractionsSystem::Instance.Get();
    return campaign && !campaign->Fractions.empty() ? campaign->Fractions.front().Provinces.size()
                                                    : 0;
}
}  // namespace

Autoplay::Autoplay(Engine& engine, AutoplayOptions options, std::ostream& out)
    : _engine(engine),
      _options(std::move(options)),
      _input(engine),
      _screen(engine),
      _report(out),
      _random(_options.seed) {
    _sceneListener = engine.Scenes().OnSceneLoaded.AddListener([this](const std::string& name) {
        _screen.SceneLoaded(name);
        if (name == RegionsScene::Name) _visitFrame = Frame();
        StepForward();
    });
    const std::string& first = engine.Scenes().ActiveName();
    _screen.SceneLoaded(first);
    if (first == RegionsScene::Name) _visitFrame = Frame();
}

Autoplay::~Autoplay() {
    _engine.Scenes().OnSceneLoaded.RemoveListener(_sceneListener);
}

bool Autoplay::Run(std::string& error) {
    _wallStart = std::chrono::steady_clock::now();
    _startFrame = _lastStepFrame = Frame();
    _startSeconds = _engine.GetTime().realtimeSinceStartup;
    for (;;) {
        Observe();
        if (Done() || !_error.empty()) break;
        if (Stuck()) {
            _error = "autoplay: the game is stuck: nothing moved on for " +
                     std::to_string(int(c_stuckSeconds)) + " s of game time (" + Situation() + ")";
            break;
        }
        if (!Act()) _input.RunFrames(FramesFor(c_idleSeconds));
    }
    PrintSummary();
    error = _error;
    return _error.empty();
}

bool Autoplay::Act() {
    return AcceptTerms() || ChooseCountry() || LeaveEndScreen() || ClosePopUp() || Fight() ||
           Play() || Attack();
}

bool Autoplay::AcceptTerms() {
    const auto accept = _screen.TermsAcceptButton();
    return accept && TapAndSettle(*accept);
}

bool Autoplay::ChooseCountry() {
    if (!_screen.InSelection()) return false;
    if (_screen.CountryChosen()) {
        const auto start = _screen.StartButton();
        return start && TapAndSettle(*start);
    }
    if (_country.empty() && !PickCountry()) return false;
    if (_screen.SearchText() != _country) return SearchCountry();
    const auto row = _screen.CountryRow(_country);
    return row && TapAndSettle(*row);
}

bool Autoplay::PickCountry() {
    const std::vector<std::string> names = _screen.CountryNames();
    if (names.empty()) return false;
    if (_options.country.empty()) {
        _country = names[size_t(_random.Range(0, int(names.size())))];
        return true;
    }
    _country = _screen.CountryNamed(_options.country);
    if (_country.empty())
        _error = "autoplay: --country: no country named \"" + _options.country +
                 "\" in the selection list";
    return !_country.empty();
}

// Types the whole name: the list then shows the rows that start with it, this one first.
bool Autoplay::SearchCountry() {
    const auto field = _screen.SearchField();
    if (!field) return false;
    _input.Tap(*field);
    for (size_t typed = _screen.SearchText().size(); typed > 0; --typed)
        _input.Key(KeyCode::Backspace);
    _input.Type(_country);
    _input.RunFrames(FramesFor(c_settleSeconds));
    return true;
}

bool Autoplay::LeaveEndScreen() {
    const auto button = _screen.EndScreenButton();
    return button && TapAndSettle(*button);
}

bool Autoplay::ClosePopUp() {
    const auto button = _screen.PopUpButton();
    return button && TapAndSettle(*button);
}

// One drag: pressed on the strongest source, through the others, released on the target.
bool Autoplay::Fight() {
    if (!_screen.BattleRunning()) return false;
    const std::vector<BattleTactics::Base> bases = _screen.BattleBases();
    const auto move = BattleTactics::Choose(bases, c_playerFraction);
    if (!move) return false;
    std::vector<Vector2> path;
    for (size_t source : move->sources) path.push_back(bases[source].screen);
    path.push_back(bases[move->target].screen);
    _input.DragAlong(path, FramesFor(c_dragLegSeconds));
    _input.RunFrames(FramesFor(c_moveRestSeconds));
    return true;
}

bool Autoplay::Play() {
    const auto play = _screen.PlayButton();
    return play && TapAndSettle(*play);
}

bool Autoplay::Attack() {
    const std::vector<Vector2> buttons = _screen.AttackButtons();
    if (buttons.empty()) return false;
    return TapAndSettle(buttons[size_t(_random.Range(0, int(buttons.size())))]);
}

bool Autoplay::TapAndSettle(Vector2 screen) {
    _input.Tap(screen);
    _input.RunFrames(FramesFor(c_settleSeconds));
    return true;
}

// The map's visit comes first: at level 0 the campaign start begins a battle by itself.
void Autoplay::Observe() {
    if (_visitFrame >= 0 && Frame() >= _visitFrame + c_mapStartFrames) MapVisited();
    if (!_inBattle && GameManager::CurrentRegion) BattleBegan();
    if (_inBattle && !_battleEnded && (_screen.Returning() || _screen.EndScreenButton()))
        BattleEnded();
}

void Autoplay::BattleBegan() {
    _inBattle = true;
    _battleEnded = false;
    _battle = {Level::Current(), false, PlayerProvinces(), 0, 0, 0};
    StepForward();
}

// By the time its end screen shows, a won battle has raised the level and handed its provinces
// over; the AI countries move only once the screen is left.
void Autoplay::BattleEnded() {
    _battleEnded = true;
    _battle.won = Level::Current() > _battle.level;
    _battle.provincesAtEnd = PlayerProvinces();
    StepForward();
}

void Autoplay::MapVisited() {
    _visitFrame = -1;
    if (_inBattle && _battleEnded) {
        _battle.provincesAfterTurn = PlayerProvinces();
        _battle.money = Money::MoneyCount();
        _report.BattleEnded(_battle);
    } else if (!_inBattle && _levelAtVisit >= 0 && Level::Current() > _levelAtVisit) {
        _report.ProvinceTaken(Level::Current(), PlayerProvinces(), Money::MoneyCount());
    }
    _inBattle = false;
    _levelAtVisit = Level::Current();
    StepForward();
}

void Autoplay::StepForward() {
    _lastStepFrame = Frame();
}

bool Autoplay::Done() const {
    return _engine.QuitRequested() || _report.Battles() >= _options.battles ||
           (_options.frames && Frame() - _startFrame >= *_options.frames);
}

bool Autoplay::Stuck() const {
    return Frame() - _lastStepFrame > FramesFor(c_stuckSeconds);
}

std::string Autoplay::Situation() {
    std::string where = "scene " + _engine.Scenes().ActiveName();
    if (_screen.InSelection()) return where + ", choosing a country";
    if (_screen.BattleRunning()) return where + ", in a battle";
    if (_screen.Returning()) return where + ", on the way back from a battle";
    return where + ", on the world map";
}

void Autoplay::PrintSummary() {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - _wallStart;
    _report.Summary({Level::Current(), PlayerProvinces(), Money::MoneyCount(),
                     _engine.GetTime().realtimeSinceStartup - _startSeconds, wall.count()});
}

int64_t Autoplay::FramesFor(double seconds) const {
    const double rate = std::max(1, _engine.GetTime().targetFrameRate);
    return std::max<int64_t>(1, int64_t(std::ceil(seconds * rate - 1e-6)));
}

int64_t Autoplay::Frame() const {
    return _engine.GetTime().frameCount;
}
