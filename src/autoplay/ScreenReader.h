// What the autoplay bot sees on the screen and where it would tap: the terms window, the country
// list, the start button, the map's play button and attack buttons, the battle's bases, the end
// screens and the map's pop-ups. It finds them through the game's components (their instances,
// their buttons), reads owners, counts and the nuke's targets, and changes nothing; every position
// is a screen pixel with the origin at the bottom left.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/BattleTactics.h"
#include "battle/CachedMainCamera.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiElements.h"

class Camera;
class Engine;
class FractionSelector;
class MultiControlSystem;
class Node;
class PopUp;
class ReplayViewer;
class ShelfSlot;
class SceneObject;
class TermsDialogPanel;

class ScreenReader {
public:
    // The world map's full-screen button that opens the map for taps.
    static constexpr const char* c_playButton = "Play";
    // The world map's button that takes the camera farther out.
    static constexpr const char* c_zoomOutButton = "ZoomOut";
    // The tutorials' arrows and hand, which stand on what they point at.
    static constexpr const char* c_tutorialPointers[] = {"TutorialArrow", "TutorialPointer",
                                                         "TutorialHand"};

    explicit ScreenReader(Engine& engine) : _engine(engine) {}

    // A scene was loaded: the components of the last one are gone.
    void SceneLoaded(const std::string& name);

    std::optional<Vector2> TermsAcceptButton();
    // An ad covers the game, or a rewarded ad is loading: the game waits for its end.
    bool AdRunning() const;

    // Country selection; nothing outside the selection scene.
    bool InSelection() const { return bool(_selector); }
    bool CountryChosen() const;
    std::vector<std::string> CountryNames() const;
    // The list's name for `name` in any letter case; empty when the list has none.
    std::string CountryNamed(const std::string& name) const;
    std::string SearchText() const;
    std::optional<Vector2> SearchField();
    std::optional<Vector2> CountryRow(const std::string& name);
    std::optional<Vector2> StartButton();

    // The world map.
    std::optional<Vector2> PlayButton();
    // Where the attack buttons are, on screen or off it, while the map takes taps.
    std::vector<Vector2> AttackButtons();
    // Well inside the screen and on the map, not on the interface.
    bool Tappable(Vector2 screen);
    std::optional<Vector2> ZoomOutButton();
    // The longest press that a part of the world takes for a tap, which jumps the camera over
    // it; a drag held longer only moves the map. 0 outside the world map.
    double WorldPartTapSeconds() const { return _worldPartTapSeconds; }
    std::optional<Vector2> PopUpButton();
    // The window on screen: its object's name (empty without one) and its button of that name.
    std::string PopUpName() const;
    // The pop-up window on screen, or null.
    const PopUp* ShownPopUp() const;
    std::optional<Vector2> PopUpButtonNamed(const std::string& name);
    // A map event asking yes or no, and one with a single OK.
    bool PopUpAsksYesNo() const;
    bool PopUpAsksOk() const;

    // The nuke: its button on the map, nuke mode, the target markers and the confirm button.
    struct NukeTarget {
        Vector2 screen;
        std::string province, owner;
        int power = 0;
        bool viking = false;
    };
    std::optional<Vector2> NukeButton();
    bool NukeMode() const;
    std::vector<NukeTarget> NukeTargets();
    std::optional<Vector2> NukeConfirmButton();
    std::optional<Vector2> NukeCancelButton();
    // A visible button that takes taps, found by its object's name; the topmost of that name.
    std::optional<Vector2> NamedButton(const std::string& name);
    // Whether a window of that name is on screen.
    bool WindowShown(const std::string& name);
    // A slot of the loot box shelf whose box may be opened for free; one that holds a box.
    std::optional<Vector2> ReadyShelfSlot();
    std::optional<Vector2> FilledShelfSlot();

    // The battle: running from its start until its end screen shows.
    bool BattleRunning();
    // Every base with its owner, count and where a finger reaches it.
    std::vector<BattleTactics::Base> BattleBases();
    std::vector<int> BattleOwners() const;
    // The end screen's way on (not its Watch again).
    std::optional<Vector2> EndScreenButton();
    // The end screen's replay of the battle, or null outside the world map.
    const ReplayViewer* Replay() const;
    // The win screen's two ways to take the reward: by an ad, and the plain one.
    std::optional<Vector2> WinBonusButton();
    std::optional<Vector2> WinNextButton();

    // The economy. A buy button on screen that takes taps, with the price it shows.
    struct Offer {
        std::string name;
        int cost = 0;
        Vector2 screen;
    };
    std::vector<Offer> Offers(const std::vector<std::string>& names);
    // The markers of the player's provinces a tap reaches now; or only of those the zombies
    // plan to take on the next AI turn.
    std::vector<Vector2> PlayerMarkers(bool onlyThreatened = false);
    // The map answers taps on its objects now (no battle, no camera move).
    bool MapTakesTaps() const;
    // The way back from the end screen has begun: the AI turn, then the map's reload.
    bool Returning() const;

    // The tutorials. The first battle's intro panel, and its arrow: where a finger drags along it.
    std::optional<Vector2> IntroPanel();
    struct Drag {
        Vector2 from, to;
    };
    std::optional<Drag> BattleArrow();
    // The step tutorial on screen: its key, its instruction and where its arrow points.
    struct TutorialStep {
        std::string tutorial, text;
        Vector2 target;
    };
    std::optional<TutorialStep> Tutorial();
    // Where the hand of the attack hint points.
    std::optional<Vector2> TapHint();

private:
    // The topmost visible button under `root` that takes taps.
    // The topmost button under `root` that takes taps, other than one named `except`.
    std::optional<Vector2> ButtonUnder(const SceneObject& root, const std::string& except = {});
    std::optional<Vector2> ShelfSlotWhere(const std::function<bool(const ShelfSlot&)>& wanted);
    std::optional<Vector2> TouchPoint(const Node& node, const Camera& camera);
    std::optional<Vector2> Element(const SceneObject& object);
    std::optional<Vector2> EndScreenElement(const std::string& name);
    std::optional<Vector2> ButtonNamed(const std::string& name, const SceneObject& root);
    std::optional<Vector2> MapButton(const char* name);
    bool CoveredByUi(Vector2 screen);
    static bool IsTutorialPointer(const SceneObject* object);
    const std::vector<UiElementInfo>& Elements();

    Engine& _engine;
    Ref<TermsDialogPanel> _terms;
    Ref<FractionSelector> _selector;
    Ref<MultiControlSystem> _battleInput;
    CachedMainCamera _camera;
    // The visible elements, listed once per frame.
    std::vector<UiElementInfo> _elements;
    int64_t _elementsFrame = -1;
    double _worldPartTapSeconds = 0;
};
