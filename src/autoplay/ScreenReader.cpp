/*
 * Answers questions about the running game's screen by reading live components and turning their
 * places into screen pixels. SceneLoaded must run after each scene load: it sets the references
 * that the terms, selection and battle queries start from, and a null reference makes the queries
 * that depend on it return nothing. Interface queries search the list from Elements(), read once
 * per frame, and return the centre of a usable element's rectangle. World objects such as bases,
 * markers and nuke targets are projected through the cached camera instead. An empty optional or
 * vector means that there is nothing to tap right now.
 */
#include "autoplay/ScreenReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "ads/AdsWork.h"
#include "battle/GameManager.h"
#include "battle/MultiControlSystem.h"
#include "battle/Node.h"
#include "battle/NodeHitTest.h"
#include "battle/TutorialArrow.h"
#include "events/MapOkEvent.h"
#include "events/MapYesNoEvent.h"
#include "events/NukeSystem.h"
#include "events/NukeTargetBase.h"
#include "lootboxes/ShelfSlot.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "replay/ReplayViewer.h"
#include "scenes/BootScene.h"
#include "scenes/GameStartScene.h"
#include "scenes/RegionsScene.h"
#include "selection/CountrySearch.h"
#include "selection/DisplayingList.h"
#include "selection/DisplayingListItem.h"
#include "selection/FractionSelector.h"
#include "selection/StartButton.h"
#include "services/PopUpsManager.h"
#include "shell/EndStageController.h"
#include "shell/TermsDialogPanel.h"
#include "tutorials/TapConquereTutorial.h"
#include "tutorials/TutorialComp.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/ProvinceStatDisplay.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/WorldPart.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/WorldState.h"
#include "worldmap/procedural/ProvinceNeibors.h"
#include "zombies/ZombieFractionsHandler.h"

namespace {
using Tamber::Balance::GameManager;

// The points of a node's collider tried for a touch: a grid of this many a side.
constexpr int c_touchGrid = 5;
// Buttons this close to the screen's edge are left alone: half of them may be off it.
constexpr float c_edgeMargin = 0.05f;

// The walk starts at the object itself, so a root counts as being under itself; a null object
// gives false.
bool IsUnder(const SceneObject* object, const SceneObject& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

// Folds the copy it was given, byte by byte. The lambda takes unsigned char because std::tolower
// is undefined for negative values, which a plain char can hold for bytes above 127.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Null when the selector has no search or the search has no list, so callers need just one test
// before walking the rows.
const DisplayingList* Rows(const FractionSelector& selector) {
    return selector._search ? selector._search->_displayingList.Get() : nullptr;
}
}  // namespace

// Each reference is looked up only in the scene it belongs to and cleared in the others. A null
// _selector therefore doubles as "not in the selection scene", which InSelection() relies on.
void ScreenReader::SceneLoaded(const std::string& name) {
    Scene& scene = _engine.GetScene();
    _terms = name == BootScene::Name ? scene.FindObjectOfType<TermsDialogPanel>() : nullptr;
    _selector = name == GameStartScene::Name ? scene.FindObjectOfType<FractionSelector>() : nullptr;
    _battleInput =
        name == RegionsScene::Name ? scene.FindObjectOfType<MultiControlSystem>() : nullptr;
    // No frame has this number, so the next Elements() call lists afresh even if the load fell in
    // a frame already listed; the old list points at objects of the last scene.
    _elementsFrame = -1;
    // Cleared first so that it stays 0 outside the map scene. There the largest delay wins: parts
    // with 0.2 and 0.3 give 0.3.
    _worldPartTapSeconds = 0;
    if (name == RegionsScene::Name)
        for (const WorldPart* part : scene.FindObjectsOfType<WorldPart>())
            _worldPartTapSeconds = std::max(_worldPartTapSeconds, double(part->delay));
}

// The window must be awake, not merely present in the scene, before its button is looked for.
std::optional<Vector2> ScreenReader::TermsAcceptButton() {
    if (!_terms || !_terms->_window || !_terms->_window->ActiveInHierarchy()) return std::nullopt;
    return ButtonUnder(*_terms->_window);
}

bool ScreenReader::CountryChosen() const {
    return _selector && _selector->SelectedFraction();
}

// Names come in the order of the rows, with empty references skipped; without a selector or a list
// the result is empty.
std::vector<std::string> ScreenReader::CountryNames() const {
    std::vector<std::string> names;
    if (const DisplayingList* rows = _selector ? Rows(*_selector) : nullptr)
        for (const Ref<DisplayingListItem>& row : rows->Items())
            if (row) names.push_back(row->Name);
    return names;
}

// Returns the list's own spelling rather than the caller's, because CountryRow compares names
// exactly. If two rows differ only in letter case, the first one wins.
std::string ScreenReader::CountryNamed(const std::string& name) const {
    for (const std::string& country : CountryNames())
        if (Lower(country) == Lower(name)) return country;
    return "";
}

// Empty both when nothing has been typed and when there is no field at all; SearchField() is what
// depends on the field being there.
std::string ScreenReader::SearchText() const {
    if (!_selector || !_selector->_search || !_selector->_search->_inputField) return "";
    return _selector->_search->_inputField->GetText();
}

std::optional<Vector2> ScreenReader::SearchField() {
    if (!_selector || !_selector->_search || !_selector->_search->_inputField) return std::nullopt;
    return Element(_selector->_search->_inputField->GetObject());
}

// The name must match to the letter, so a name typed by hand goes through CountryNamed first. A
// matching row without a button is passed over, but the first one with a button settles the
// answer, even when that button is not usable in this frame.
std::optional<Vector2> ScreenReader::CountryRow(const std::string& name) {
    const DisplayingList* rows = _selector ? Rows(*_selector) : nullptr;
    if (!rows) return std::nullopt;
    for (const Ref<DisplayingListItem>& row : rows->Items())
        if (row && row->Name == name && row->_button) return Element(row->_button->GetObject());
    return std::nullopt;
}

std::optional<Vector2> ScreenReader::StartButton() {
    if (!_selector || !_selector->_startButton || !_selector->_startButton->_button)
        return std::nullopt;
    return Element(_selector->_startButton->_button->GetObject());
}

std::optional<Vector2> ScreenReader::PlayButton() {
    return MapButton(c_playButton);
}

std::optional<Vector2> ScreenReader::ZoomOutButton() {
    return MapButton(c_zoomOutButton);
}

// Positions are not filtered by the screen's bounds or by the interface above them, so a caller
// has to pass each one to Tappable before pressing it. Sleeping buttons are left out, and the
// whole list is empty while ClickCheck() refuses clicks.
std::vector<Vector2> ScreenReader::AttackButtons() {
    std::vector<Vector2> buttons;
    const RegionFractionsSystem* campaign = RegionFractionsSystem::Instance.Get();
    const Camera* camera = _camera.Get(_engine);
    if (!campaign || !campaign->_neiborsGenerator || !camera || !RegionBase::ClickCheck())
        return buttons;
    for (const Ref<ProvinceBase>& button : campaign->_neiborsGenerator->ProvButtons)
        if (button && button->GetObject().ActiveInHierarchy())
            buttons.push_back(camera->WorldToScreenPoint(button->GetTransform().Position()).XY());
    return buttons;
}

bool ScreenReader::Tappable(Vector2 screen) {
    const Screen& size = _engine.GetScreen();
    // The margin is a share of each side: a 1000 by 2000 screen gives 50 and 100, which leaves x
    // from 50 to 950 and y from 100 to 1900.
    const Vector2 margin{c_edgeMargin * float(size.width), c_edgeMargin * float(size.height)};
    const Rect inside{margin.x, margin.y, float(size.width) - 2 * margin.x,
                      float(size.height) - 2 * margin.y};
    return inside.Contains(screen) && !CoveredByUi(screen);
}

std::optional<Vector2> ScreenReader::PopUpButton() {
    const PopUpsManager* popUps = PopUpsManager::_intstance.Get();
    const PopUp* shown = popUps ? popUps->CurrentPopUp() : nullptr;
    if (!shown || !shown->GetObject().ActiveInHierarchy()) return std::nullopt;
    return ButtonUnder(shown->GetObject());
}

// A current pop-up whose object is asleep counts as none. The other pop-up queries build on this
// one, and they use the pointer at once without keeping it.
const PopUp* ScreenReader::ShownPopUp() const {
    const PopUpsManager* popUps = PopUpsManager::_intstance.Get();
    const PopUp* shown = popUps ? popUps->CurrentPopUp() : nullptr;
    return shown && shown->GetObject().ActiveInHierarchy() ? shown : nullptr;
}

// Two separate signs, either of which is enough: the platform's ad service is showing something,
// or AdsWork has a current ad. The service and the manager may each be absent, so both are tested
// before use.
bool ScreenReader::AdRunning() const {
    using DrovaneGames::DrovaneAds::AdsWork;
    const auto& ads = _engine.GetServices().ads;
    return (ads && ads->IsShowing()) || (AdsWork::Manager && AdsWork::Manager->CurrentAd());
}

std::string ScreenReader::PopUpName() const {
    const PopUp* shown = ShownPopUp();
    return shown ? shown->GetObject().Name() : "";
}

std::optional<Vector2> ScreenReader::PopUpButtonNamed(const std::string& name) {
    const PopUp* shown = ShownPopUp();
    return shown ? ButtonNamed(name, shown->GetObject()) : std::nullopt;
}

// A dynamic_cast of a null pointer is null, so having no pop-up on screen simply answers false
// here and in PopUpAsksOk.
bool ScreenReader::PopUpAsksYesNo() const {
    return dynamic_cast<const MapYesNoEvent*>(ShownPopUp()) != nullptr;
}

bool ScreenReader::PopUpAsksOk() const {
    return dynamic_cast<const MapOkEvent*>(ShownPopUp()) != nullptr;
}

// Offered only outside nuke mode, while the confirm and cancel buttons are offered only inside it,
// so the two sets never appear together. MapButton also refuses all three during a battle.
std::optional<Vector2> ScreenReader::NukeButton() {
    return NukeSystem::Instance && !NukeMode() ? MapButton("Nuke") : std::nullopt;
}

bool ScreenReader::NukeMode() const {
    return NukeSystem::Instance && NukeSystem::Instance->IsNukeMode();
}

std::vector<ScreenReader::NukeTarget> ScreenReader::NukeTargets() {
    std::vector<NukeTarget> targets;
    const Camera* camera = _camera.Get(_engine);
    // NukeMode() is true only when the NukeSystem instance exists, which is why the loop below can
    // use that instance without testing it again.
    if (!NukeMode() || !camera) return targets;
    for (const Ref<SceneObject>& object : NukeSystem::Instance->Targets()) {
        if (!object || !object->ActiveInHierarchy()) continue;
        const NukeTargetBase* target = object->GetComponent<NukeTargetBase>();
        if (!target || !target->TargetProvince) continue;
        const Province& province = *target->TargetProvince;
        // Null when no fraction has this id; the target's owner then reads "nobody".
        const Fraction* owner = Fraction::ById(province.Fraction);
        const WorldState* world = WorldState::Current.Get();
        // The vikings are recognised by position, as the last fraction in the world's list: with 8
        // fractions, id 7. Appending another fraction after them would move the flag to the
        // newcomer. Without a world the flag stays false.
        const bool viking = world && province.Fraction == int(world->Fractions.size()) - 1;
        targets.push_back({camera->WorldToScreenPoint(object->GetTransform().Position()).XY(),
                           province.Name(), owner ? owner->Name() : "nobody", province.PowerLevel(),
                           viking});
    }
    return targets;
}

std::optional<Vector2> ScreenReader::NukeConfirmButton() {
    return NukeMode() ? MapButton("NukeConfirm") : std::nullopt;
}

std::optional<Vector2> ScreenReader::NukeCancelButton() {
    return NukeMode() ? MapButton("NukeCancel") : std::nullopt;
}

// Searches from the back of the list, where the topmost elements are, so of several buttons with
// one name the one drawn over the others is returned.
std::optional<Vector2> ScreenReader::NamedButton(const std::string& name) {
    const auto& elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->kind == "Button" && it->interactable && it->object->Name() == name)
            return it->screenRect.Center();
    return std::nullopt;
}

// A window is recognised through its contents: some listed element must bear the name itself or
// have an ancestor that does. A window with no listed element therefore counts as not shown.
bool ScreenReader::WindowShown(const std::string& name) {
    return std::ranges::any_of(Elements(), [&](const UiElementInfo& e) {
        for (const SceneObject* object = e.object; object; object = object->Parent())
            if (object->Name() == name) return true;
        return false;
    });
}

std::optional<Vector2> ScreenReader::ReadyShelfSlot() {
    return ShelfSlotWhere([](const ShelfSlot& slot) { return slot.IsReady(); });
}

std::optional<Vector2> ScreenReader::FilledShelfSlot() {
    return ShelfSlotWhere([](const ShelfSlot& slot) { return !slot.IsEmpty(); });
}

// The slot component has to sit on the button's own object, not on a parent or child. The first
// match in list order is returned.
std::optional<Vector2> ScreenReader::ShelfSlotWhere(
    const std::function<bool(const ShelfSlot&)>& wanted) {
    for (const UiElementInfo& e : Elements()) {
        const ShelfSlot* slot = e.kind == "Button" ? e.object->GetComponent<ShelfSlot>() : nullptr;
        if (slot && wanted(*slot) && e.interactable) return e.screenRect.Center();
    }
    return std::nullopt;
}

// Returning() needs its own test because EndScreenButton() gives nothing once the way back has
// begun; without it the battle would seem to run again at that moment. A replay being watched is
// excluded too, although it may have a region and nodes.
bool ScreenReader::BattleRunning() {
    const ReplayViewer* replay = Replay();
    return GameManager::Instance && GameManager::CurrentRegion && !EndScreenButton() &&
           !Returning() && !(replay && replay->Watching());
}

// A base that no finger can reach stays in the list, with its middle as position and reachable set
// to false, so that the tactics can skip it without the indices shifting. Null nodes are left out,
// as in BattleOwners, so both lists taken at the same moment line up.
std::vector<BattleTactics::Base> ScreenReader::BattleBases() {
    std::vector<BattleTactics::Base> bases;
    const Camera* camera = _camera.Get(_engine);
    if (!GameManager::Instance || !camera) return bases;
    for (const Ref<Node>& node : GameManager::Instance->Nodes) {
        if (!node) continue;
        const auto touch = TouchPoint(*node, *camera);
        const Vector2 middle = camera->WorldToScreenPoint(Vector3(node->WorldPosition())).XY();
        bases.push_back({node->Fraction(), node->UnitCount(), touch.value_or(middle), bool(touch)});
    }
    return bases;
}

// Needs neither camera nor hit tests, which makes it much cheaper than BattleBases when only a
// change of owner matters.
std::vector<int> ScreenReader::BattleOwners() const {
    std::vector<int> owners;
    if (GameManager::Instance)
        for (const Ref<Node>& node : GameManager::Instance->Nodes)
            if (node) owners.push_back(node->Fraction());
    return owners;
}

// A node's middle when a finger there reaches it, else the point of its collider nearest the
// middle that does: a big neighbour's ball may lie over part of it.
std::optional<Vector2> ScreenReader::TouchPoint(const Node& node, const Camera& camera) {
    // The candidates are the middle and, if there is a collider, the centres of a 5 by 5 grid over
    // its bounds, 26 points in all. For bounds from 0 to 10 the cells are 2 wide and their centres
    // lie at 1, 3, 5, 7 and 9.
    const Vector2 middle = node.WorldPosition();
    std::vector<Vector2> points{middle};
    if (const auto* collider = node.GetComponent<Collider2D>()) {
        const Bounds2D bounds = collider->WorldBounds();
        const Vector2 cell = (bounds.max - bounds.min) / float(c_touchGrid);
        for (int i = 0; i < c_touchGrid; ++i)
            for (int j = 0; j < c_touchGrid; ++j)
                points.push_back(bounds.min +
                                 Vector2{cell.x * (float(i) + 0.5f), cell.y * (float(j) + 0.5f)});
    }
    // Nearest first, so the loop below can stop at its first hit. The middle itself has distance 0
    // and, the sort being stable, stays ahead of a grid point at the same spot.
    std::ranges::stable_sort(points, {},
                             [middle](Vector2 p) { return (p - middle).SqrMagnitude(); });
    // Uses the layer mask of the battle's own input component when there is one, so the test looks
    // at the same layers as that component; the constant serves when no such component was found.
    const uint32_t mask =
        _battleInput ? _battleInput->_nodeLayerMask : NodeHitTest::c_nodeLayerMask;
    // Bounds are a box and may reach past the collider's shape or under a neighbour, so a point
    // counts only if the hit test names this very node. When every point fails, the base is
    // unreachable.
    for (Vector2 point : points)
        if (NodeHitTest::At(_engine, point, mask).node == &node)
            return camera.WorldToScreenPoint(Vector3(point)).XY();
    return std::nullopt;
}

// The Watch button is excluded because it would start the replay instead of leading on. Once the
// return has begun there is nothing left to press.
std::optional<Vector2> ScreenReader::EndScreenButton() {
    const EndStageController* end = EndStageController::Instance.Get();
    if (!end || end->IsReturning()) return std::nullopt;
    return ButtonUnder(end->GetObject(), ReplayViewer::c_watchButton);
}

// Searched for in the current scene on every call rather than kept, so SceneLoaded has no
// reference to clear for it.
const ReplayViewer* ScreenReader::Replay() const {
    return _engine.GetScene().FindObjectOfType<ReplayViewer>();
}

std::optional<Vector2> ScreenReader::WinBonusButton() {
    return EndScreenElement("WinBonus");
}

std::optional<Vector2> ScreenReader::WinNextButton() {
    return EndScreenElement("WinNext");
}

// Unlike ButtonUnder, this accepts an element of any kind and takes the first match in list order.
// Being under the end screen is required, so an element of the same name elsewhere is not mistaken
// for it.
std::optional<Vector2> ScreenReader::EndScreenElement(const std::string& name) {
    const EndStageController* end = EndStageController::Instance.Get();
    if (!end || end->IsReturning()) return std::nullopt;
    for (const UiElementInfo& element : Elements())
        if (element.name == name && element.interactable &&
            IsUnder(element.object, end->GetObject()))
            return element.screenRect.Center();
    return std::nullopt;
}

std::vector<ScreenReader::Offer> ScreenReader::Offers(const std::vector<std::string>& names) {
    std::vector<Offer> offers;
    for (const UiElementInfo& element : Elements()) {
        if (element.kind != "Button" || !element.interactable) continue;
        if (std::ranges::find(names, element.name) == names.end()) continue;
        // The price is the button's text; an ad's "AD" or "max" is no money price.
        int cost = 0;
        // Only a label that is a whole number from start to end makes an offer: "250" gives cost
        // 250, while "12 gold" stops at the space, leaves read.ptr short of the end and is
        // dropped. An empty label or a number too large for int fails as well.
        const std::string price = element.Label();
        const char* end = price.data() + price.size();
        const auto read = std::from_chars(price.data(), end, cost);
        if (read.ec == std::errc() && read.ptr == end && !price.empty())
            offers.push_back({element.name, cost, element.screenRect.Center()});
    }
    return offers;
}

bool ScreenReader::MapTakesTaps() const {
    return RegionBase::ClickCheck();
}

// Unlike AttackButtons, this returns only markers that pass Tappable, so a missing marker does not
// mean that the province is lost: it may be off screen or under the interface.
std::vector<Vector2> ScreenReader::PlayerMarkers(bool onlyThreatened) {
    std::vector<Vector2> markers;
    const Camera* camera = _camera.Get(_engine);
    if (!camera || !RegionBase::ClickCheck()) return markers;
    const ZombieFractionsHandler* zombies = ZombieFractionsHandler::Instance.Get();
    for (const ProvinceStatDisplay* marker :
         _engine.GetScene().FindObjectsOfType<ProvinceStatDisplay>()) {
        if (!marker->TargetProvince ||
            marker->TargetProvince->Fraction != RegionFractionsSystem::c_playerFraction)
            continue;
        // Without a zombie handler nothing is threatened, so asking for threatened markers then
        // gives an empty list rather than all of them.
        if (onlyThreatened &&
            !(zombies && zombies->ZombiesPlanningToConquereOnNextTurn(*marker->TargetProvince)))
            continue;
        const Vector2 at = camera->WorldToScreenPoint(marker->GetTransform().Position()).XY();
        if (Tappable(at)) markers.push_back(at);
    }
    return markers;
}

bool ScreenReader::Returning() const {
    return EndStageController::Instance && EndStageController::Instance->IsReturning();
}

// Only the root's direct children are checked for being awake, so a root with no awake child gives
// nothing even if it is a button itself. After that the list is searched from the back, and the
// topmost button wins.
std::optional<Vector2> ScreenReader::ButtonUnder(const SceneObject& root,
                                                 const std::string& except) {
    // Windows show by waking their panels: while none is awake the interface need not be read.
    if (std::ranges::none_of(root.Children(),
                             [](const SceneObject* child) { return child->ActiveInHierarchy(); }))
        return std::nullopt;
    const auto& elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->kind == "Button" && it->interactable && it->name != except &&
            IsUnder(it->object, root))
            return it->screenRect.Center();
    return std::nullopt;
}

// A button of the world map's own interface, while no battle covers the map.
std::optional<Vector2> ScreenReader::MapButton(const char* name) {
    // The map's buttons are refused both while a region is being fought over and while the end
    // screen is leading back.
    if (GameManager::CurrentRegion || Returning()) return std::nullopt;
    const UiElementInfo* button = UiElements::Find(Elements(), name);
    if (!button || !button->interactable) return std::nullopt;
    return button->screenRect.Center();
}

// Matches by object identity, not by name, so the caller must pass the very object that carries
// the element; a parent or child of it finds nothing.
std::optional<Vector2> ScreenReader::Element(const SceneObject& object) {
    for (const UiElementInfo& element : Elements())
        if (element.object == &object && element.interactable) return element.screenRect.Center();
    return std::nullopt;
}

// The topmost usable button of that name under `root`.
std::optional<Vector2> ScreenReader::ButtonNamed(const std::string& name, const SceneObject& root) {
    const auto& elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->kind == "Button" && it->interactable && it->object->Name() == name &&
            IsUnder(it->object, root))
            return it->screenRect.Center();
    return std::nullopt;
}

// A tap there would reach the interface, not the map: any element smaller than the screen.
// The tutorials' pointers stand on what they point at and take no taps.
bool ScreenReader::CoveredByUi(Vector2 screen) {
    // Whether an element takes taps is not asked: a plain label blocks the map as well. Elements
    // as large as the screen are ignored, since one of them would otherwise cover every point.
    // Both sides must reach full size: on a 1000 by 2000 screen a 1000 by 200 bar still covers
    // what lies under it.
    const Screen& size = _engine.GetScreen();
    return std::ranges::any_of(Elements(), [&](const UiElementInfo& e) {
        const bool wholeScreen =
            e.screenRect.width >= float(size.width) && e.screenRect.height >= float(size.height);
        return !wholeScreen && !IsTutorialPointer(e.object) && e.screenRect.Contains(screen);
    });
}

// Checks the ancestors too, so the parts a pointer is built from are recognised along with the
// pointer itself.
bool ScreenReader::IsTutorialPointer(const SceneObject* object) {
    for (; object; object = object->Parent())
        if (std::find(std::begin(c_tutorialPointers), std::end(c_tutorialPointers),
                      object->Name()) != std::end(c_tutorialPointers))
            return true;
    return false;
}

std::optional<Vector2> ScreenReader::IntroPanel() {
    return NamedButton("IntroPanel");
}

std::optional<ScreenReader::Drag> ScreenReader::BattleArrow() {
    const TutorialArrow* arrow = _engine.GetScene().FindObjectOfType<TutorialArrow>();
    const Camera* camera = _camera.Get(_engine);
    if (!arrow || !camera) return std::nullopt;
    return Drag{camera->WorldToScreenPoint(arrow->StartPos).XY(),
                camera->WorldToScreenPoint(arrow->EndPos).XY()};
}

// The first tutorial with an awake panel and a text is taken as the current step; the others are
// passed over.
std::optional<ScreenReader::TutorialStep> ScreenReader::Tutorial() {
    const Camera* camera = _camera.Get(_engine);
    if (!camera) return std::nullopt;
    for (const TutorialComp* tutorial : _engine.GetScene().FindObjectsOfType<TutorialComp>())
        if (tutorial->_panel && tutorial->_panel->ActiveInHierarchy() && tutorial->_text)
            return TutorialStep{tutorial->_uniqueTutorialKey, tutorial->_text->GetText(),
                                camera->WorldToScreenPoint(tutorial->PointRaw()).XY()};
    return std::nullopt;
}

// The component can be in the scene while its hint is hidden, so the hint's own object must be
// awake before the position counts.
std::optional<Vector2> ScreenReader::TapHint() {
    const TapConquereTutorial* hint = _engine.GetScene().FindObjectOfType<TapConquereTutorial>();
    const Camera* camera = _camera.Get(_engine);
    if (!hint || !camera || !hint->_tutorialObject || !hint->_tutorialObject->ActiveInHierarchy())
        return std::nullopt;
    return camera->WorldToScreenPoint(hint->SavedPos()).XY();
}

// The first call in a frame builds the list and later ones reuse it, so loops that call Tappable
// for each marker cost one listing. Changes made later in the same frame are not seen until the
// next one. The returned reference is to a member that is then overwritten, so neither it nor
// pointers into it may be kept across frames.
const std::vector<UiElementInfo>& ScreenReader::Elements() {
    const int64_t frame = _engine.GetTime().frameCount;
    if (frame != _elementsFrame) {
        _elements = UiElements::List(_engine);
        _elementsFrame = frame;
    }
    return _elements;
}
