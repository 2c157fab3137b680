#include "scenes/TutorialWindows.h"

#include <string>

#include "battle/GameManager.h"
#include "battle/HideConqureTutor.h"
#include "events/NukeSystem.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "tutorials/TapConquereTutorial.h"
#include "tutorials/TutorialNukeWar.h"
#include "tutorials/TutorialProvinceUpgrade.h"
#include "tutorials/TutorialSettings.h"
#include "worldmap/ProvinceUpgradeSystem.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace TutorialWindows {
namespace {

// Above the map's controls and the upgrade panels, below the windows that ask for an answer.
constexpr int c_tutorialOrder = 15;
constexpr Vector2 c_arrowSize{90, 120};
// A fixed pointer: a downward mark this far above its button.
constexpr Vector2 c_markSize{120, 100};
constexpr int c_markFontSize = 90;
constexpr float c_markGap = 50;
constexpr Vector2 c_handSize{200, 200};
constexpr int c_handFontSize = 170;
// The instruction sits under the map's top buttons and under nuke mode's banner.
constexpr float c_boxHeight = 140;
constexpr float c_boxTop = 680;
constexpr Color c_boxColor{0.08f, 0.1f, 0.14f, 0.85f};
constexpr Color c_pointerColor{1, 0.84f, 0.2f, 1};

// An arrow pointing up from below at its element's middle, where its tip is; it takes no taps.
SceneObject& MapArrow(UiBuilder& parent) {
    SceneObject& root = parent.Element("TutorialArrow", UiAnchors::Center({0, 0}));
    Image& picture = UiBuilder(root).Image("Picture", Resources::Atlas().Find("ui-arrow"),
                                           UiAnchors::Center(c_arrowSize, {0, -c_arrowSize.y / 2}));
    picture.color = c_pointerColor;
    picture.raycastTarget = false;
    return root;
}

// The panel of a step tutorial: its instruction at the top and the arrow that follows the map
// point; nothing on it takes a tap, so the map and its buttons answer the player.
void MakeStepPanel(Scene& scene, TutorialComp& tutorial, const std::string& name,
                   const TutorialSettings::StepTutorial& data, const Needs& needs) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, name, c_tutorialOrder);
    UiBuilder& panel = canvas.Panel("TutorialPanel");
    UiBuilder& box = panel.Panel("TutorialBox", UiAnchors::Top(c_boxHeight, c_boxTop));
    Image& back = box.Object().AddComponent<Image>();
    back.color = c_boxColor;
    back.raycastTarget = false;
    tutorial._text = &box.Label("TutorialText", "", UiAnchors::Stretch(), 64);
    tutorial._arrow = MapArrow(panel).GetComponent<RectTransform>();
    tutorial._panel = &panel.Object();
    panel.Object().SetActive(false);
    tutorial.ShowOnLevel = data.ShowOnLevel;
    tutorial._uniqueTutorialKey = data.Key;
    tutorial.MaxOffsetX = data.MaxOffsetX;
    tutorial.MaxOffsetY = data.MaxOffsetY;
    tutorial._neiborSystem = &needs.targets;
    tutorial._onMapStart = &RegionFractionsSystem::OnRegionsStart;
}

// The fixed pointer of a step, above the button it asks for; hidden until that step.
SceneObject& PointerAbove(SceneObject& button) {
    Text& mark = UiBuilder(button).Label("TutorialPointer", "\u25BC",
                                         UiAnchors::At({0.5f, 1}, c_markSize, {0, c_markGap}),
                                         c_markFontSize);
    mark.color = c_pointerColor;
    mark.GetObject().SetActive(false);
    return mark.GetObject();
}

TutorialNukeWar& MakeNukeTutorial(const Needs& needs, const TutorialSettings& settings) {
    SceneObject& object = needs.scene.CreateObject("Nuke Tutorial");
    auto& tutorial = object.AddComponent<TutorialNukeWar>();
    MakeStepPanel(needs.scene, tutorial, "Nuke Tutorial Panel",
                  settings.Tutorial("TutorialNukeWar"), needs);
    tutorial._upperMenu = needs.upperMenu;
    tutorial._buttonSkin = needs.skinButton;
    tutorial._buttonShop = needs.shopButton;
    tutorial._nukeButton = needs.nukeButton;
    tutorial._nukeSystem = needs.nuke;
    if (needs.nukeButton) tutorial._uiArrowHelp = &PointerAbove(needs.nukeButton->GetObject());
    return tutorial;
}

TutorialProvinceUpgrade& MakeProvinceTutorial(const Needs& needs,
                                              const TutorialSettings& settings) {
    SceneObject& object = needs.scene.CreateObject("Province Tutorial");
    auto& tutorial = object.AddComponent<TutorialProvinceUpgrade>();
    MakeStepPanel(needs.scene, tutorial, "Province Tutorial Panel",
                  settings.Tutorial("TutorialProvinceUpgrade"), needs);
    tutorial._upgrades = needs.provinces;
    if (SceneObject* power = needs.scene.Find("ProvincePower"))
        tutorial._uiArrowHelp = &PointerAbove(*power);
    return tutorial;
}

// The hand stands under the button it points at, its finger up; the battle and the first
// attack tap take it away.
TapConquereTutorial& MakeTapHint(const Needs& needs, const TutorialSettings& settings) {
    UiBuilder canvas = UiBuilder::MakeCanvas(needs.scene, "Tap Tutorial", c_tutorialOrder);
    auto& hint = canvas.Object().AddComponent<TapConquereTutorial>();
    hint.ShowOnLevel = settings.TapTutorialLevel;
    hint._onMapStart = &RegionFractionsSystem::OnRegionsStart;
    hint._targets = &needs.targets;
    hint.CanvasRect = canvas.Object().GetComponent<RectTransform>();
    UiBuilder& shown = canvas.Panel("TapHint");
    SceneObject& hand = shown.Element("TutorialHand", UiAnchors::Center({0, 0}));
    Text& finger = UiBuilder(hand).Label(
        "Finger", "\u261D", UiAnchors::Center(c_handSize, {0, -c_handSize.y / 2}), c_handFontSize);
    finger.color = c_pointerColor;
    UiBuilder(hand).Label("TapHintText", "Tap to attack!",
                          UiAnchors::Center({500, 80}, {0, -c_handSize.y - 40}), 48);
    hint._hand = hand.GetComponent<RectTransform>();
    hint._tutorialObject = &shown.Object();
    shown.Object().SetActive(false);
    if (auto* hide = needs.manager.GetObject().GetComponent<Tamber::Balance::HideConqureTutor>())
        hide->_cTutor = &shown.Object();
    needs.targets.OnAttack.AddListener([&hint](const ProvincePtr&) { hint.AttackTapped(); });
    return hint;
}
}  // namespace

Parts Make(const Needs& needs) {
    const TutorialSettings settings = TutorialSettings::Load();
    Parts parts;
    parts.tapHint = &MakeTapHint(needs, settings);
    parts.nuke = &MakeNukeTutorial(needs, settings);
    parts.provinceUpgrade = &MakeProvinceTutorial(needs, settings);
    return parts;
}
}  // namespace TutorialWindows
