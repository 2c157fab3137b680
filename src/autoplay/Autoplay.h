// The autoplay bot: plays the real game through its scenes with scripted input only. It accepts
// the terms, picks a country on the selection screen, taps to play and attacks on the world map,
// fights each battle by dragging from its strongest bases to the weakest one it can take, leaves
// the end screen and waits for the AI turn and the map's reload, battle after battle. It answers
// every map event (yes or no as the seed decides, by money when it can, else by ad) and now and
// then fires the nuke on the weakest province it could attack. It does what the tutorials ask
// when they show: taps the intro away, drags along the battle arrow, taps the attack the hand
// points at and the nuke, province and upgrade the step tutorials point at. It reads
// the screen to decide and never calls the game to make a move.
#pragma once

#include <chrono>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoplayOptions.h"
#include "autoplay/AutoplayReport.h"
#include "autoplay/ScreenReader.h"
#include "autoplay/ScriptedInput.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"

class Engine;

class EnemyAttackPopUp;
class Autoplay {
public:
    // Game seconds without any step forward (a scene, a battle begun or ended, a base taken)
    // after which the game counts as stuck.
    static constexpr double c_stuckSeconds = 300;
    // Game seconds a tutorial's step may show on one visit of the map without moving on before
    // the run ends: longer than any ad or shopping the bot does over it, far shorter than the
    // game's own stuck limit.
    static constexpr double c_tutorialPatienceSeconds = 120;

    Autoplay(Engine& engine, AutoplayOptions options, std::ostream& out);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Plays until the battles are done, the frames are used up or the game is told to quit, then
    // prints the summary. False with `error` set when the game got stuck or the country asked
    // for is not in the list.
    bool Run(std::string& error);

    const AutoplayReport& Report() const { return _report; }

private:
    // One thing a player would do now; false when there is nothing to do but wait.
    bool Act();
    bool ChooseCountry();
    bool PickCountry();
    bool SearchCountry();
    bool AnswerPopUp();
    bool AnswerYesNo(const std::string& event);
    bool AnswerEnemyAttack(const EnemyAttackPopUp& attack);
    bool Nuke();
    bool StrikeWeakest();
    bool Fight();
    // The loot boxes: the rewards window's claim, the offer (now, by ad, later or lose it, as
    // the seed decides) and the shelf dialog's open button.
    bool WaitForAd();
    bool AnswerLootBoxes();
    bool TakePack();
    bool VisitSkinMenu();
    bool VisitSettings();
    bool AllowNotifications();
    bool OpenReadyBox();
    bool MapIdle();
    std::vector<std::string> NewSkins();
    std::map<std::string, int> ClipStarts() const;
    std::map<std::string, int> SoundsSince(const std::map<std::string, int>& before) const;
    bool TakeWinReward();
    // A visit after a battle: now and then the cheapest upgrade or province level the money
    // pays for, bought through the panels as a player does.
    bool Shop();
    bool OpenShop();
    // The zombie defence of a province the zombies plan to take, bought in its panel.
    bool DefendThreatened();
    bool BuyDefence();
    bool BuyUpgrade();
    bool BuyProvinceLevel();
    bool CloseShop(const char* closeButton);
    void FinishShopping();
    bool Attack();
    // The tutorials: the first battle's intro panel, the map's hand and step tutorials; each
    // followed tutorial is named in the battle's line.
    bool CloseIntro();
    bool FollowBattleArrow();
    bool FollowTutorial();
    bool FollowStep(const ScreenReader::TutorialStep& step);
    bool AttackAt(Vector2 screen);
    // The map dragged towards an attack button; where the last drag could not bring it closer,
    // the camera is at the map's edge and zooms out instead, which draws every place in.
    bool Reach(Vector2 button);
    bool LookAgain(const std::string& tutorial, const std::string& step);
    void Tried(std::string what);
    bool ShoppingDone();
    bool WaitForTutorial(std::string what);
    void NoteTutorial(const std::string& name);
    bool PanTowards(Vector2 place);
    float PanStroke() const;
    Vector2 ScreenMiddle() const;
    bool TapIfShown(std::optional<Vector2> screen);
    bool TapAndSettle(Vector2 screen);

    // Notes battles beginning and ending and the map's visits.
    void Observe();
    void BattleBegan();
    void BattleEnded();
    std::string KeptReplay() const;
    void MapVisited();
    void NoteCaptures();
    void StepForward();
    bool Done() const;
    bool Stuck() const;
    std::string Situation();
    std::string MapSituation();
    std::string BattleSituation();
    // Game seconds since a base last changed hands in the running battle.
    double QuietSeconds() const;
    void PrintSummary();
    int64_t FramesFor(double seconds) const;
    int64_t Frame() const;

    Engine& _engine;
    AutoplayOptions _options;
    ScriptedInput _input;
    ScreenReader _screen;
    AutoplayReport _report;
    Random _random;
    ListenerHandle _sceneListener;
    std::string _error;

    std::string _country;  // the country being chosen
    int64_t _startFrame = 0, _lastStepFrame = 0, _visitFrame = -1;
    double _startSeconds = 0;
    std::chrono::steady_clock::time_point _wallStart;
    bool _inBattle = false, _battleEnded = false;
    AutoplayReport::Battle _battle;
    std::vector<int> _battleOwners;  // the owner of every base, as last seen
    int64_t _captureFrame = 0;       // when a base last changed hands
    std::map<std::string, int> _clipsAtBattleStart;
    int _levelAtVisit = -1;
    // The battle whose line waits for the shopping of the visit after it.
    bool _linePending = false;
    enum class WinChoice { Undecided, Plain, Ad, Taken };
    WinChoice _winChoice = WinChoice::Undecided;
    enum class ShopStep { None, Start, Defence, Upgrades, Province, Close };
    ShopStep _shop = ShopStep::None;
    bool _upgradesFirst = true, _triedOther = false, _defended = false;
    // The map event being answered and whether its ad was tried; whether to fire the nuke on
    // this visit of the map.
    std::string _answering;
    bool _adTried = false;
    bool _nukeThisVisit = false;
    std::string _nukeTarget;
    int _nukeLooks = 0;
    // The skin menu is looked at once a map visit, on some levels.
    int64_t _adSince = -1;  // the frame a rewarded ad was first seen running, -1 when none
    bool _skinMenuSeen = false, _packShopAsked = false, _shelfLooked = false;
    bool _settingsOpened = false, _settingsSeen = false;
    int _settingsTaps = 0;                 // of the switch tried there, off and on again
    bool _packAskedFor = false;            // the pack window on screen has had its ad asked for
    std::vector<std::string> _knownSkins;  // the hats and faces owned, as last reported
    // The tutorial's step being followed on this visit: when it first showed, how often the bot
    // has looked at it and what the bot last did about it.
    struct FollowedStep {
        std::string tutorial, text, tried;
        int64_t since = 0;
        int looks = 0;
    };
    FollowedStep _step;
    // Where the nearest attack button was before the map was last dragged or zoomed towards it.
    std::optional<Vector2> _nearestBeforeMove;
};
