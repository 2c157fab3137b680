#include "autoplay/Autoplay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <iterator>

#include "battle/GameManager.h"
#include "economy/Money.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "replay/ReplayFile.h"
#include "scenes/RegionsScene.h"
#include "skins/catalogue/SkinArray.h"
#include "worldmap/EnemyAttackPopUp.h"
#include "worldmap/ProvinceUpgradeSystem.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldState.h"
#include "zombies/ProvinceCounterSystem.h"
#include "zombies/ZombieFractionsHandler.h"

namespace {
using Tamber::Balance::GameManager;

constexpr int c_playerFraction = WorldState::c_playerFraction;
// How long the bot gives the screen to answer a tap, waits when there is nothing to do, takes
// for each leg of a drag and rests between two moves of a battle, in game seconds.
constexpr double c_settleSeconds = 0.5;
constexpr double c_idleSeconds = 0.1;
constexpr double c_dragLegSeconds = 0.1;
constexpr double c_moveRestSeconds = 0.5;
// How long the bot waits for a rewarded ad to load before it gives up, in game seconds.
constexpr double c_adPatienceSeconds = 20;
// The skin menu is looked at on the map after the first won battle and then every this many
// levels: by the game's level, so a game played in several runs goes as one played in one.
constexpr int c_skinMenuEvery = 5;
// The names of the loot box offer's buttons, of both of its variants.
const char* const c_offerButtons[] = {"OpenForFree", "OpenWithAd", "Later", "OpenWithAdOverflow",
                                      "LoseIt"};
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
// The share of wins whose reward the bot takes by ad, and of visits on which it shops.
constexpr float c_adRewardShare = 0.3f;
constexpr float c_shopChance = 0.7f;
// The economy's panels, as the map names their controls.
constexpr const char* c_openUpgrades = "OpenUpgrades";
// The window that shows a skin the skin upgrade unlocked.
constexpr const char* c_closeNewLook = "CloseNewLook";
constexpr const char* c_acceptConsent = "AcceptConsent";
// The stand-in of the phone's prompt for the notification permission: the bot allows them.
constexpr const char* c_allowNotifications = "AllowNotifications";
constexpr const char* c_rateUsLater = "RateUsLater";
constexpr const char* c_openSettings = "OpenSettings";
constexpr const char* c_settingsSwitch = "Voices";
constexpr const char* c_settingsBack = "SettingsBack";
constexpr const char* c_closeUpgrades = "CloseUpgrades";
constexpr const char* c_closeProvince = "CloseProvincePanel";
constexpr const char* c_upgradePrefix = "Upgrade";
const std::vector<std::string> c_upgradeButtons{"UpgradeProduction", "UpgradeStartUnit",
                                                "UpgradeSkinUnlock"};
const std::vector<std::string> c_provinceButtons{"ProvincePower", "ProvinceIncome"};
// The zombie defence of a threatened province, in the same panel.
constexpr const char* c_defenceButton = "ZombieDefence";

// The cheapest offer of the open panel that the money pays for.
std::optional<ScreenReader::Offer> Cheapest(std::vector<ScreenReader::Offer> offers, int money) {
    std::erase_if(offers, [money](const ScreenReader::Offer& o) { return o.cost > money; });
    if (offers.empty()) return std::nullopt;
    return *std::ranges::min_element(offers, {}, &ScreenReader::Offer::cost);
}
// The share of map events the bot says yes to, and of map visits on which it fires the nuke.
constexpr float c_yesShare = 0.5f;
constexpr float c_nukeShare = 0.2f;
// How many looks for a target nuke mode gets before the bot gives up on it.
constexpr int c_nukeLooks = 30;
// The step tutorials' instructions the bot answers, and how many looks a step gets before the
// bot plays on without it.
constexpr const char* c_useNukeStep = "Click to use nuke!";
constexpr const char* c_provinceStep = "Click on province!";
constexpr const char* c_powerStep = "Upgrade power!";
constexpr int c_tutorialLooks = 100;
// The hand over an attack button: its tutorial and its step, for the count of looks.
constexpr const char* c_handTutorial = "TapConquereTutorial";
constexpr const char* c_handStep = "the hand";

// The zombies' share of all provinces, once the outbreak has begun.
std::optional<float> ZombieShare() {
    const int all = ProvinceCounterSystem::AllProvincesCount();
    if (!ZombieFractionsHandler::ZombieIsSpawned() || all <= 0) return std::nullopt;
    size_t zombies = 0;
    for (int fraction : ZombieFractionsHandler::ZombieFractions)
        if (const Fraction* owner = Fraction::ById(fraction)) zombies += owner->Provinces.size();
    return float(zombies) / float(all);
}

size_t PlayerProvinces() {
    return size_t(WorldState::PlayerProvinceCount());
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

// In the order a player answers the screen: the windows first, the map last; nothing while an
// ad covers the game or loads.
bool Autoplay::Act() {
    if (_screen.AdRunning()) return WaitForAd();
    _adSince = -1;
    return TapIfShown(_screen.TermsAcceptButton()) ||
           TapIfShown(_screen.NamedButton(c_acceptConsent)) || AllowNotifications() ||
           TapIfShown(_screen.NamedButton(c_rateUsLater)) || VisitSettings() || ChooseCountry() ||
           TakeWinReward() || TapIfShown(_screen.EndScreenButton()) || AnswerLootBoxes() ||
           TakePack() || VisitSkinMenu() || AnswerPopUp() ||
           TapIfShown(_screen.NamedButton(c_closeNewLook)) || CloseIntro() || Fight() ||
           TapIfShown(_screen.PlayButton()) || FollowTutorial() || Shop() || OpenReadyBox() ||
           Nuke() || Attack();
}

bool Autoplay::AllowNotifications() {
    if (!TapIfShown(_screen.NamedButton(c_allowNotifications))) return false;
    _report.Note("notification permission at level " + std::to_string(Level::Current()) +
                 ": allowed");
    return true;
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

// The seed decides once per win whether the reward is taken by ad (when one is ready) or plain,
// which shows a moment later.
bool Autoplay::TakeWinReward() {
    if (_winChoice == WinChoice::Taken) return false;
    const auto bonus = _screen.WinBonusButton();
    const auto next = _screen.WinNextButton();
    if (!bonus && !next) return false;
    if (_winChoice == WinChoice::Undecided)
        _winChoice = _random.Value() < c_adRewardShare ? WinChoice::Ad : WinChoice::Plain;
    const bool byAd = _winChoice == WinChoice::Ad && bonus;
    const auto tap = byAd ? bonus : next;
    if (!tap) return false;
    _battle.reward = byAd ? "by ad" : "plain";
    _winChoice = WinChoice::Taken;
    return TapAndSettle(*tap);
}

bool Autoplay::Shop() {
    switch (_shop) {
        case ShopStep::None:
            return false;
        case ShopStep::Start:
            return OpenShop();
        case ShopStep::Upgrades:
            return BuyUpgrade();
        case ShopStep::Province:
            return BuyProvinceLevel();
        case ShopStep::Defence:
            return BuyDefence();
        case ShopStep::Close:
            FinishShopping();
            return false;
    }
    return false;
}

// A province the zombies are about to take is defended first, when the money pays for it.
bool Autoplay::OpenShop() {
    if (DefendThreatened()) return true;
    if (_random.Value() >= c_shopChance && !_triedOther) {
        _shop = ShopStep::Close;
        return true;
    }
    if (_upgradesFirst) {
        const auto open = _screen.NamedButton(c_openUpgrades);
        if (!open) return CloseShop(c_closeUpgrades);
        _shop = ShopStep::Upgrades;
        return TapAndSettle(*open);
    }
    // The map takes taps once its camera has settled.
    if (!_screen.MapTakesTaps()) return false;
    const std::vector<Vector2> markers = _screen.PlayerMarkers();
    if (markers.empty()) return CloseShop(c_closeProvince);
    _shop = ShopStep::Province;
    return TapAndSettle(markers[size_t(_random.Range(0, int(markers.size())))]);
}

bool Autoplay::DefendThreatened() {
    if (_defended || !_screen.MapTakesTaps()) return false;
    const std::vector<Vector2> threatened = _screen.PlayerMarkers(true);
    if (threatened.empty()) return false;
    _defended = true;
    _shop = ShopStep::Defence;
    return TapAndSettle(threatened[size_t(_random.Range(0, int(threatened.size())))]);
}

bool Autoplay::BuyDefence() {
    const ProvinceUpgradeSystem* upgrades =
        _engine.GetScene().FindObjectOfType<ProvinceUpgradeSystem>();
    const ProvincePtr province = upgrades ? upgrades->CurrnetProvince() : nullptr;
    const auto offer = Cheapest(_screen.Offers({c_defenceButton}), Money::MoneyCount());
    if (offer && province) {
        _input.Tap(offer->screen);
        _input.RunFrames(FramesFor(c_settleSeconds));
        _battle.bought.push_back("zombie defence on " + province->Name());
    }
    if (const auto close = _screen.NamedButton(c_closeProvince)) TapAndSettle(*close);
    _shop = ShopStep::Start;
    return true;
}

bool Autoplay::BuyUpgrade() {
    if (const auto offer = Cheapest(_screen.Offers(c_upgradeButtons), Money::MoneyCount())) {
        _input.Tap(offer->screen);
        _input.RunFrames(FramesFor(c_settleSeconds));
        const std::string code = offer->name.substr(std::string(c_upgradePrefix).size());
        _battle.bought.push_back(code + " " +
                                 std::to_string(_engine.Prefs().GetInt(code + "_Upgrade", 0)));
    }
    return CloseShop(c_closeUpgrades);
}

bool Autoplay::BuyProvinceLevel() {
    const ProvinceUpgradeSystem* upgrades =
        _engine.GetScene().FindObjectOfType<ProvinceUpgradeSystem>();
    const ProvincePtr province = upgrades ? upgrades->CurrnetProvince() : nullptr;
    const auto offer = Cheapest(_screen.Offers(c_provinceButtons), Money::MoneyCount());
    if (offer && province) {
        _input.Tap(offer->screen);
        _input.RunFrames(FramesFor(c_settleSeconds));
        const bool power = offer->name == c_provinceButtons[0];
        _battle.bought.push_back(
            std::string(power ? "power " : "income ") +
            std::to_string(power ? province->PowerLevel() : province->IncomeLevel()) + " on " +
            province->Name());
    }
    return CloseShop(c_closeProvince);
}

// Nothing bought in the first shop: the other one gets its turn.
bool Autoplay::CloseShop(const char* closeButton) {
    if (const auto close = _screen.NamedButton(closeButton)) TapAndSettle(*close);
    if (_battle.bought.empty() && !_triedOther) {
        _triedOther = true;
        _upgradesFirst = !_upgradesFirst;
        _shop = ShopStep::Start;
    } else {
        _shop = ShopStep::Close;
    }
    return true;
}

void Autoplay::FinishShopping() {
    _shop = ShopStep::None;
    if (!_linePending) return;
    _linePending = false;
    _battle.money = Money::MoneyCount();
    _battle.newSkins = NewSkins();
    _battle.sounds = SoundsSince(_clipsAtBattleStart);
    _report.BattleEnded(_battle);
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
    if (const auto* attack = dynamic_cast<const EnemyAttackPopUp*>(_screen.ShownPopUp()))
        return AnswerEnemyAttack(*attack);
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

// An enemy attack is met with the defence by ad, which keeps the province; when the ad brings no
// reward and the window stays, the province is given up.
bool Autoplay::AnswerEnemyAttack(const EnemyAttackPopUp& attack) {
    const std::string what = attack._text ? attack._text->GetText() : "";
    const char* button = _adTried ? "GiveUp" : "PaidDefence";
    if (!TapIfShown(_screen.PopUpButtonNamed(button))) return false;
    _report.Note("enemy attack at level " + std::to_string(Level::Current()) + ": \"" + what +
                 "\", " + (_adTried ? "given up" : "defended by ad"));
    _adTried = true;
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

// A player waits for an ad, and gives up on one that does not load.
bool Autoplay::WaitForAd() {
    if (_adSince < 0) _adSince = Frame();
    if (Frame() - _adSince < FramesFor(c_adPatienceSeconds)) return false;
    return TapIfShown(_screen.NamedButton("CloseAdLoading"));
}

// While the rewards are revealed the bot waits for the claim button.
bool Autoplay::AnswerLootBoxes() {
    if (_screen.WindowShown("Opened Loot Box Window")) {
        if (!TapIfShown(_screen.NamedButton("Claim"))) _input.RunFrames(FramesFor(c_idleSeconds));
        return true;
    }
    std::vector<Vector2> choices;
    for (const char* name : c_offerButtons)
        if (const auto at = _screen.NamedButton(name)) choices.push_back(*at);
    if (!choices.empty())
        return TapAndSettle(choices[size_t(_random.Range(0, int(choices.size())))]);
    if (TapIfShown(_screen.NamedButton("OpenByTimer"))) return true;
    const auto byAd = _screen.NamedButton("OpenByAds");
    const auto close = _screen.NamedButton("CloseDialog");
    if (byAd && close) return TapAndSettle(_random.Range(0, 2) == 0 ? *byAd : *close);
    return TapIfShown(close);
}

// A pack on offer is always asked for, once a showing of its window: when the ad brings no
// pack, the window is closed.
bool Autoplay::TakePack() {
    const auto watch = _screen.NamedButton("WatchForPack");
    if (!watch) {
        _packAskedFor = false;
        return false;
    }
    if (_packAskedFor) return TapIfShown(_screen.NamedButton("ClosePack"));
    _packAskedFor = true;
    return TapAndSettle(*watch);
}

// The menu's first opening hands out every flag, so the boxes give hats and faces; the pack
// shop is asked once a visit.
bool Autoplay::VisitSkinMenu() {
    if (_screen.NamedButton("SkinMenuDone")) {
        if (!_packShopAsked) {
            _packShopAsked = true;
            return TapIfShown(_screen.NamedButton("OpenPackShop"));
        }
        _skinMenuSeen = true;
        return TapIfShown(_screen.NamedButton("SkinMenuDone"));
    }
    const bool due = Level::Current() % c_skinMenuEvery == 1;
    return due && !_skinMenuSeen && MapIdle() && TapIfShown(_screen.NamedButton("OpenSkinMenu"));
}

// Once a run the settings are opened from the map, a switch is turned off and on again, and the
// window is left by its Back button.
bool Autoplay::VisitSettings() {
    if (_settingsSeen) return false;
    if (_screen.NamedButton(c_settingsBack)) {
        if (_settingsTaps < 2) {
            ++_settingsTaps;
            return TapIfShown(_screen.NamedButton(c_settingsSwitch));
        }
        _settingsSeen = true;
        _report.Settings(Level::Current(), std::string(c_settingsSwitch) + " off and on again");
        return TapIfShown(_screen.NamedButton(c_settingsBack));
    }
    if (_settingsOpened || !MapIdle()) return false;
    _settingsOpened = TapIfShown(_screen.NamedButton(c_openSettings));
    return _settingsOpened;
}

// Ready boxes are opened; a waiting one is looked at once a visit, and opened early by ad or
// left, as the seed decides.
bool Autoplay::OpenReadyBox() {
    if (!MapIdle()) return false;
    if (TapIfShown(_screen.ReadyShelfSlot())) return true;
    if (_shelfLooked) return false;
    _shelfLooked = true;
    return TapIfShown(_screen.FilledShelfSlot());
}

// The map takes taps, no battle is on or ending and no window waits for an answer: the time for
// the player's own errands.
bool Autoplay::MapIdle() {
    return GameStateManager::CurrentGameState() == GameState::Region && !_screen.BattleRunning() &&
           !_screen.EndScreenButton() && !_screen.Returning() && _screen.PopUpName().empty();
}

// The hats and faces owned now that the last report did not name, in the order they came.
std::vector<std::string> Autoplay::NewSkins() {
    std::vector<std::string> owned;
    for (const HatSkinPtr& hat : SkinArray::UnlockedHats) owned.push_back(hat->Name);
    for (const FaceSkinPtr& face : SkinArray::UnlockedFaces) owned.push_back(face->Name);
    std::vector<std::string> fresh;
    for (const std::string& name : owned)
        if (std::ranges::find(_knownSkins, name) == _knownSkins.end()) fresh.push_back(name);
    _knownSkins = std::move(owned);
    return fresh;
}

std::map<std::string, int> Autoplay::ClipStarts() const {
    return _options.clipStarts ? _options.clipStarts() : std::map<std::string, int>{};
}

// The clips started since `before`, the takes of one sound ("attack-2") counted as its kind.
std::map<std::string, int> Autoplay::SoundsSince(const std::map<std::string, int>& before) const {
    std::map<std::string, int> kinds;
    for (const auto& [clip, starts] : ClipStarts()) {
        const auto was = before.find(clip);
        const int fresh = starts - (was == before.end() ? 0 : was->second);
        if (fresh == 0) continue;
        const size_t dash = clip.find_last_of('-');
        const bool take = dash != std::string::npos && dash + 1 < clip.size() &&
                          std::isdigit(static_cast<unsigned char>(clip[dash + 1]));
        kinds[take ? clip.substr(0, dash) : clip] += fresh;
    }
    return kinds;
}

// One drag: pressed on the strongest source, through the others, released on the target. The
// battle's arrow, while it shows, gives the first drag.
bool Autoplay::Fight() {
    if (!_screen.BattleRunning()) return false;
    if (FollowBattleArrow()) return true;
    const std::vector<BattleTactics::Base> bases = _screen.BattleBases();
    const auto move = BattleTactics::Choose(bases, c_playerFraction, QuietSeconds());
    if (!move) return false;
    _battle.allIn = _battle.allIn || move->allIn;
    std::vector<Vector2> path;
    for (size_t source : move->sources) path.push_back(bases[source].screen);
    path.push_back(bases[move->target].screen);
    _input.DragAlong(path, FramesFor(c_dragLegSeconds));
    _input.RunFrames(FramesFor(c_moveRestSeconds));
    return true;
}

bool Autoplay::CloseIntro() {
    if (!TapIfShown(_screen.IntroPanel())) return false;
    NoteTutorial("intro panel");
    return true;
}

bool Autoplay::FollowBattleArrow() {
    const auto arrow = _screen.BattleArrow();
    if (!arrow) return false;
    _input.DragAlong({arrow->from, arrow->to}, FramesFor(c_dragLegSeconds));
    _input.RunFrames(FramesFor(c_moveRestSeconds));
    NoteTutorial("battle arrow");
    return true;
}

// The hand and the steps come before the visit's shopping, which would tap what they wait for,
// except for an attack, which ends the visit: the shopping is done first. A step that does not
// come (a panel without its button) is given up after a while, and the bot plays on.
bool Autoplay::FollowTutorial() {
    if (!MapIdle()) return false;
    if (const auto hand = _screen.TapHint()) {
        if (!ShoppingDone() || !LookAgain(c_handTutorial, c_handStep)) return false;
        if (!AttackAt(*hand)) return true;
        NoteTutorial(c_handTutorial);
        return true;
    }
    const auto step = _screen.Tutorial();
    if (!step || !LookAgain(step->tutorial, step->text)) return false;
    return FollowStep(*step);
}

// The visit's shopping comes before an attack, which ends the visit; its line is out then.
bool Autoplay::ShoppingDone() {
    if (_shop == ShopStep::Close) FinishShopping();
    return _shop == ShopStep::None;
}

// False once the bot has looked at the same step for too long, and it plays on without it; a step
// that still has not moved on once the bot's patience is out ends the run, saying what it tried.
bool Autoplay::LookAgain(const std::string& tutorial, const std::string& step) {
    if (tutorial != _step.tutorial || step != _step.text)
        _step = {tutorial, step, "only looked at it", Frame(), 0};
    if (Frame() - _step.since > FramesFor(c_tutorialPatienceSeconds)) {
        _error = "autoplay: the tutorial " + tutorial + " did not move on from its step \"" + step +
                 "\" in " + std::to_string(int(c_tutorialPatienceSeconds)) +
                 " s of game time at level " + std::to_string(Level::Current()) + " (the bot " +
                 _step.tried +
                 (_step.looks > c_tutorialLooks ? ", then played on without it" : "") + ")";
        return false;
    }
    return ++_step.looks <= c_tutorialLooks;
}

void Autoplay::Tried(std::string what) {
    _step.tried = std::move(what);
}

bool Autoplay::FollowStep(const ScreenReader::TutorialStep& step) {
    if (_screen.NukeMode()) {
        Tried("armed the nuke and looked for a target to strike");
        return Nuke();
    }
    if (step.text == c_useNukeStep) {
        if (!TapIfShown(_screen.NukeButton())) return WaitForTutorial("waited for the Nuke button");
        Tried("tapped the Nuke button");
    } else if (step.text == c_provinceStep) {
        // The step takes a touch once its camera move is over.
        if (!_screen.MapTakesTaps()) return WaitForTutorial("waited for the map to take taps");
        TapAndSettle(step.target);
        Tried("tapped the province the step points at");
    } else if (step.text == c_powerStep) {
        const auto power = _screen.NamedButton(c_provinceButtons[0]);
        if (!power) return WaitForTutorial("waited for the " + c_provinceButtons[0] + " button");
        TapAndSettle(*power);
        Tried("tapped the " + c_provinceButtons[0] + " button");
        _battle.bought.push_back("power by the tutorial");
    } else {
        if (!ShoppingDone()) return false;
        const bool tapped = AttackAt(step.target);
        Tried(tapped ? "tapped the attack button the step points at"
                     : "brought the map towards the attack button the step points at");
        if (!tapped) return true;
    }
    NoteTutorial(step.tutorial);
    return true;
}

// The attack button nearest to the point is tapped when a tap reaches it; otherwise the map is
// brought towards it as for any attack, and false.
bool Autoplay::AttackAt(Vector2 screen) {
    const std::vector<Vector2> buttons = _screen.AttackButtons();
    if (buttons.empty()) return false;
    const Vector2 nearest = *std::ranges::min_element(
        buttons, {}, [screen](Vector2 at) { return (at - screen).SqrMagnitude(); });
    if (!_screen.Tappable(nearest)) {
        Reach(nearest);
        return false;
    }
    _nearestBeforeMove.reset();
    return TapAndSettle(nearest);
}

bool Autoplay::WaitForTutorial(std::string what) {
    Tried(std::move(what));
    _input.RunFrames(FramesFor(c_idleSeconds));
    return true;
}

// A battle's line names the tutorials of the battle and of the visit's steps before its shopping;
// a step after the line is out (an attack the tutorial asks for) gets a line of its own.
void Autoplay::NoteTutorial(const std::string& name) {
    if (std::ranges::find(_battle.tutorials, name) != _battle.tutorials.end()) return;
    _battle.tutorials.push_back(name);
    if (!_inBattle && !_linePending)
        _report.Note("tutorial at level " + std::to_string(Level::Current()) + ": followed " +
                     name);
}

// An attack button well inside the screen, else the map brought towards the nearest one.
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
    return Reach(*std::ranges::min_element(
        buttons, {}, [middle](Vector2 at) { return (at - middle).SqrMagnitude(); }));
}

// A drag towards the button; when the last drag could not bring it closer, a zoom out.
bool Autoplay::Reach(Vector2 button) {
    const bool blocked = _nearestBeforeMove && (button - *_nearestBeforeMove).Magnitude() <
                                                   c_blockedPanShare * PanStroke();
    _nearestBeforeMove = button;
    return (blocked && TapIfShown(_screen.ZoomOutButton())) || PanTowards(button);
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
    _captureFrame = Frame();
    StepForward();
}

void Autoplay::BattleBegan() {
    _inBattle = true;
    _battleEnded = false;
    _battle = {};
    _battle.level = Level::Current();
    _battle.provincesBefore = PlayerProvinces();
    _battle.moneyBefore = Money::MoneyCount();
    _clipsAtBattleStart = ClipStarts();
    _winChoice = WinChoice::Undecided;
    _captureFrame = Frame();
    StepForward();
}

double Autoplay::QuietSeconds() const {
    return double(Frame() - _captureFrame) / std::max(1, _engine.GetTime().targetFrameRate);
}

// By the time its end screen shows, a won battle has raised the level and handed its provinces
// over; the AI countries move only once the screen is left.
void Autoplay::BattleEnded() {
    _battleEnded = true;
    _battle.won = Level::Current() > _battle.level;
    _battle.provincesAtEnd = PlayerProvinces();
    _battle.replay = KeptReplay();
    StepForward();
}

// The scene keeps the replay as the battle ends, before its end screen shows.
std::string Autoplay::KeptReplay() const {
    const std::filesystem::path newest = ReplayFile::Newest(_engine.DataDir());
    return newest.empty() ? std::string()
                          : newest.lexically_relative(_engine.DataDir()).generic_string();
}

void Autoplay::MapVisited() {
    _visitFrame = -1;
    if (_levelAtVisit < 0 && _country.empty() && !_options.country.empty())
        _report.Note("the stored game goes on with its country; --country " + _options.country +
                     " is not used");
    _skinMenuSeen = _packShopAsked = _shelfLooked = false;
    // A window or a tutorial's step shown again on a new visit is a new question.
    _answering.clear();
    _step = {};
    if (_levelAtVisit < 0) NewSkins();
    if (_inBattle && _battleEnded) {
        _battle.provincesAfterTurn = PlayerProvinces();
        _battle.zombieShare = ZombieShare();
        _linePending = true;
        _shop = ShopStep::Start;
        _upgradesFirst = _random.Value() < 0.5f;
        _triedOther = _defended = false;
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
    if (_screen.BattleRunning()) return where + ", " + BattleSituation();
    if (_screen.Returning()) return where + ", on the way back from a battle";
    if (_engine.Scenes().ActiveName() == RegionsScene::Name) return where + MapSituation();
    return where;
}

// The window and the tutorial's step on the map, which may wait on each other.
std::string Autoplay::MapSituation() {
    std::string where = ", on the world map";
    if (const std::string popUp = _screen.PopUpName(); !popUp.empty())
        where += ", the window " + popUp + " up";
    if (const auto step = _screen.Tutorial())
        where += ", the tutorial " + step->tutorial + " at its step \"" + step->text + "\"";
    return where;
}

// Which battle is stuck and what the bot sees of it: the counts of its bases and of the others,
// by owner.
std::string Autoplay::BattleSituation() {
    std::string own, others;
    for (const BattleTactics::Base& base : _screen.BattleBases()) {
        const std::string count =
            std::to_string(base.units) + (base.reachable ? "" : " out of reach");
        if (base.fraction == c_playerFraction)
            own += (own.empty() ? "" : ", ") + count;
        else
            others += (others.empty() ? "" : ", ") + count + " of " + std::to_string(base.fraction);
    }
    return "in battle " + std::to_string(_report.Battles() + 1) + " at level " +
           std::to_string(_battle.level) + " (the bot's bases " + (own.empty() ? "none" : own) +
           "; the others " + others + ")";
}

void Autoplay::PrintSummary() {
    if (_linePending) FinishShopping();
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
