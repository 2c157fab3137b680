#include "autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "battle/GameManager.h"
#include "economy/Money.h"
#include "platform/core/Engine.h"
#include "scenes/RegionsScene.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/Level.h"

namespace {
using Tamber::Balance::GameManager;

constexpr int c_playerFraction = RegionFractionsSystem::c_playerFraction;
// How long the bot gives the screen to answer a tap, waits when there is nothing to do, takes
// for each leg of a drag and rests between two moves of a battle, in game seconds.
constexpr double c_settleSeconds = 0.5;
constexpr double c_idleSeconds = 0.1;
constexpr double c_dragLegSeconds = 0.1;
constexpr double c_moveRestSeconds = 0.5;
// A drag of the map: a stroke of this share of the screen's height over this many seconds, and
// held this much longer than a tap on a part of the world, which would jump the camera back over
// that part.
constexpr float c_panShareOfScreen = 0.2f;
constexpr double c_panSeconds = 0.25;
constexpr double c_panPastTapSeconds = 0.25;
// A drag that moved the nearest attack button less than this share of its stroke met the map's
// edge: the camera goes no farther that way.
constexpr float c_blockedPanShare = 0.1f;
// The campaign starts in the first frame after the map's scene is made; one more and it has
// placed everything.
constexpr int64_t c_mapStartFrames = 2;
// The share of map events the bot says yes to, and of map visits on which it fires the nuke.
constexpr float c_yesShare = 0.5f;
constexpr float c_nukeShare = 0.2f;
// How many looks for a target nuke mode gets before the bot gives up on it.
constexpr int c_nukeLooks = 30;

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
        _nearestBeforeMove.reset();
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

// In the order a player answers the screen: the windows first, the map last; nothing while an ad
// covers the game.
bool Autoplay::Act() {
    if (_screen.AdShowing()) return false;
    return TapIfShown(_screen.TermsAcceptButton()) || ChooseCountry() ||
           TapIfShown(_screen.EndScreenButton()) || AnswerPopUp() || Fight() ||
           TapIfShown(_screen.PlayButton()) || Nuke() || Attack();
}

bool Autoplay::ChooseCountry() {
    if (!_screen.InSelection()) return false;
    if (_screen.CountryChosen()) return TapIfShown(_screen.StartButton());
    if (_country.empty() && !PickCountry()) return false;
    if (_screen.SearchText() != _country) return SearchCountry();
    return TapIfShown(_screen.CountryRow(_country));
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

// A map event gets its answer; any other window its topmost button.
bool Autoplay::AnswerPopUp() {
    const std::string name = _screen.PopUpName();
    if (name.empty()) return false;
    if (name != _answering) {
        _answering = name;
        _adTried = false;
    }
    if (_screen.PopUpAsksYesNo()) return AnswerYesNo(name);
    if (_screen.PopUpAsksOk()) {
        if (!TapIfShown(_screen.PopUpButtonNamed("Ok"))) return false;
        _report.MapEvent(Level::Current(), name, "ok");
        return true;
    }
    return TapIfShown(_screen.PopUpButton());
}

// Yes by money when the money is there, else by ad; an ad that brought no reward leaves the
// window up, and the bot says no instead.
bool Autoplay::AnswerYesNo(const std::string& event) {
    const bool yes = _random.Value() < c_yesShare;
    std::string answer = "no";
    std::optional<Vector2> button = _screen.PopUpButtonNamed("Decline");
    if (yes && !_adTried) {
        if (const auto pay = _screen.PopUpButtonNamed("PayMoney")) {
            button = pay;
            answer = "yes by money";
        } else if (const auto ad = _screen.PopUpButtonNamed("PayAd")) {
            button = ad;
            answer = "yes by ad";
            _adTried = true;
        }
    }
    if (!TapIfShown(button)) return false;
    _report.MapEvent(Level::Current(), event, answer);
    return true;
}

// Once armed (free the first time, then by ad) the bot taps the weakest target and confirms.
bool Autoplay::Nuke() {
    if (!_screen.NukeMode()) {
        if (!_nukeThisVisit || !_screen.NukeButton()) return false;
        _nukeThisVisit = false;
        return TapIfShown(_screen.NukeButton());
    }
    if (const auto confirm = _screen.NukeConfirmButton()) {
        TapAndSettle(*confirm);
        _report.Strike(Level::Current(), _nukeTarget);
        return true;
    }
    return StrikeWeakest();
}

// Land the vikings already hold is left alone: a strike there changes nothing. The weakest target
// on screen is struck; with none on screen the map is dragged towards the nearest, and a nuke
// mode that finds nothing to strike in a while is cancelled.
bool Autoplay::StrikeWeakest() {
    std::vector<ScreenReader::NukeTarget> targets = _screen.NukeTargets();
    std::erase_if(targets, [](const ScreenReader::NukeTarget& t) { return t.viking; });
    if (targets.empty() || ++_nukeLooks > c_nukeLooks) {
        _nukeLooks = 0;
        return TapIfShown(_screen.NukeCancelButton());
    }
    std::vector<ScreenReader::NukeTarget> onScreen;
    std::ranges::copy_if(
        targets, std::back_inserter(onScreen),
        [this](const ScreenReader::NukeTarget& t) { return _screen.Tappable(t.screen); });
    if (onScreen.empty()) {
        const Vector2 middle = ScreenMiddle();
        return PanTowards(std::ranges::min_element(targets, {}, [middle](const auto& t) {
                              return (t.screen - middle).SqrMagnitude();
                          })->screen);
    }
    const auto weakest = std::ranges::min_element(
        onScreen, {}, [](const ScreenReader::NukeTarget& t) { return t.power; });
    _nukeTarget = weakest->province + " of " + weakest->owner;
    _nukeLooks = 0;
    return TapAndSettle(weakest->screen);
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

// An attack button well inside the screen, else the map dragged towards the nearest one; when
// the last drag could not bring that one closer, the camera is at the map's edge and zooms out
// instead, which draws every place towards the middle.
bool Autoplay::Attack() {
    const std::vector<Vector2> buttons = _screen.AttackButtons();
    if (buttons.empty()) return false;
    std::vector<Vector2> tappable;
    std::ranges::copy_if(buttons, std::back_inserter(tappable),
                         [this](Vector2 at) { return _screen.Tappable(at); });
    if (!tappable.empty()) {
        _nearestBeforeMove.reset();
        return TapAndSettle(tappable[size_t(_random.Range(0, int(tappable.size())))]);
    }
    const Vector2 middle = ScreenMiddle();
    const Vector2 nearest = *std::ranges::min_element(
        buttons, {}, [middle](Vector2 at) { return (at - middle).SqrMagnitude(); });
    const bool blocked = _nearestBeforeMove && (nearest - *_nearestBeforeMove).Magnitude() <
                                                   c_blockedPanShare * PanStroke();
    _nearestBeforeMove = nearest;
    return (blocked && TapIfShown(_screen.ZoomOutButton())) || PanTowards(nearest);
}

// The map follows the finger: dragging away from the place brings it towards the middle. A place
// screens away (an event's camera flight ends far off) or one the last drag did not move (the
// camera held at the map's edge) is brought nearer by zooming out while the map can; every other
// move is a drag all the same.
bool Autoplay::PanTowards(Vector2 place) {
    const Vector2 middle = ScreenMiddle();
    const double seconds =
        std::max(c_panSeconds, _screen.WorldPartTapSeconds() + c_panPastTapSeconds);
    _input.Drag(middle, middle + (middle - place).Normalized() * PanStroke(), FramesFor(seconds));
    _input.RunFrames(FramesFor(c_settleSeconds));
    return true;
}

float Autoplay::PanStroke() const {
    return c_panShareOfScreen * float(_engine.GetScreen().height);
}

Vector2 Autoplay::ScreenMiddle() const {
    const Screen& screen = _engine.GetScreen();
    return {float(screen.width) / 2, float(screen.height) / 2};
}

bool Autoplay::TapIfShown(std::optional<Vector2> screen) {
    return screen && TapAndSettle(*screen);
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
    if (_inBattle && !_battleEnded) NoteCaptures();
}

// A battle in which bases still change hands is moving on, however long it takes.
void Autoplay::NoteCaptures() {
    std::vector<int> owners = _screen.BattleOwners();
    if (owners == _battleOwners) return;
    _battleOwners = std::move(owners);
    StepForward();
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
    if (_levelAtVisit < 0 && _country.empty() && !_options.country.empty())
        _report.Note("the stored game goes on with its country; --country " + _options.country +
                     " is not used");
    if (_inBattle && _battleEnded) {
        _battle.provincesAfterTurn = PlayerProvinces();
        _battle.money = Money::MoneyCount();
        _report.BattleEnded(_battle);
    } else if (!_inBattle && _levelAtVisit >= 0 && Level::Current() > _levelAtVisit) {
        _report.ProvinceTaken(Level::Current(), PlayerProvinces(), Money::MoneyCount());
    }
    _inBattle = false;
    _levelAtVisit = Level::Current();
    _nukeThisVisit = _random.Value() < c_nukeShare;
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
    if (_engine.Scenes().ActiveName() == RegionsScene::Name) return where + ", on the world map";
    return where;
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
