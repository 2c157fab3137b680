/*
 * Builds the map's money-related objects and wires them together; the components it creates do the
 * work during play. Make goes step by step: the upgrades, the money bar's canvas with its panels,
 * the windows, then the gift bar, because later steps take or look up what earlier ones made.
 * Clicks, purchases and the battle's start reach the components through listeners. These capture
 * scene objects and components, not the UI builders or the settings, which are locals that end
 * with the building functions. Two further entry points, AddProvinceUpgrade and MakeWinReward,
 * load the settings for themselves and reuse the same helpers.
 */
#include "scenes/EconomySceneParts.h"

#include <string>

#include "ads/RewardButtonStatus.h"
#include "battle/GameManager.h"
#include "battle/NewLevelSystem.h"
#include "economy/DailyMoneyBonus.h"
#include "economy/EconomyDump.h"
#include "economy/EconomySettings.h"
#include "economy/ExtraMoney.h"
#include "economy/GiftMenu.h"
#include "economy/IncomeMoneyShower.h"
#include "economy/IncomeUpgrade.h"
#include "economy/MoneyCountCheck.h"
#include "economy/MoneyShower.h"
#include "economy/OnWinBonusReward.h"
#include "economy/PassiveIncome.h"
#include "economy/PassiveIncomePopUp.h"
#include "economy/ProductionUpgrade.h"
#include "economy/ProvinceIncomeUpgrade.h"
#include "economy/ProvincePowerUpgrade.h"
#include "economy/SkinBuyDisplayer.h"
#include "economy/SkinUpgrade.h"
#include "economy/StartUnitUpgrade.h"
#include "economy/UpgradeDisplayer.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasGroupShowUp.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/PopUp.h"
#include "shell/EndStageController.h"
#include "shell/OpenOnSomeLevel.h"
#include "skins/FlagComplectPanel.h"
#include "skins/SkinFlagChecker.h"
#include "skins/SkinPackShop.h"
#include "skins/SkinUnlocker.h"
#include "skins/catalogue/SkinArray.h"
#include "worldmap/MapStatusShower.h"
#include "worldmap/ProvinceStatDisplay.h"
#include "worldmap/ProvinceUpgradeSystem.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace EconomySceneParts {
namespace {
using DrovaneGames::DrovaneAds::RewardButtonStatus;

// Canvases: the money bar and its buttons over the map's controls, the panels above them, the
// windows of the pop-up queue on top.
constexpr int c_hudOrder = 12;
constexpr int c_panelOrder = 14;
constexpr int c_windowOrder = 16;
// The province markers, drawn over the attack markers and under the king balls.
constexpr int c_markerOrder = 8;
// In the marker's own units, like the two sizes below. A sign 0.05 tall and centred 0.1 from the
// middle spans 0.075 to 0.125, just clear of a ball of 0.07, so a larger radius needs a larger gap
// as well.
constexpr float c_markerRadius = 0.07f;
constexpr float c_levelSignHeight = 0.05f;
constexpr float c_levelSignGap = 0.1f;
// Also the number that ends the last sprite name, since LevelSprites counts from 1 up to it.
constexpr int c_levelSprites = 5;

constexpr Vector2 c_hudButtonSize{240, 110};
constexpr Vector2 c_rowSize{860, 130};
constexpr Vector2 c_buyButtonSize{300, 110};
constexpr Vector2 c_windowSize{900, 620};
constexpr Vector2 c_windowButtonSize{560, 110};
constexpr Vector2 c_giftSize{70, 70};
constexpr float c_panelHeight = 640;
constexpr const char* c_provincePanel = "Province Panel";
constexpr Color c_panelColor{0.12f, 0.14f, 0.19f, 0.96f};
constexpr Color c_dimColor{0, 0, 0, 0.6f};
constexpr Color c_giftColor{0.35f, 0.35f, 0.4f, 1};
constexpr Color c_closeColor{0.3f, 0.45f, 0.8f, 1};
// The same sprite as the first level of the coin signs on the province markers, whose names are
// "ui-coins-" and a level; a change to that picture shows in both places.
constexpr const char* c_moneyIcon = "ui-coins-1";

SpritePtr AtlasSprite(const std::string& name) {
    return Resources::Atlas().Find(name);
}

// Hands back the button it was given so that a caller can go straight on to onClick. The button
// must carry an Image, as the pointer is used without a test.
Button& Styled(Button& button, Color color) {
    button.GetComponent<Image>()->color = color;
    return button;
}

// Takes the first Text found under the button, so call it before adding further labels. A button
// without any Text breaks it.
Text& ButtonLabel(Button& button) {
    return *button.GetObject().GetComponentInChildren<Text>(true);
}

// --- The upgrade buttons ---------------------------------------------------------------------

// One row of an upgrade panel: what the next level gives on the left, the buy button with its
// currency sign and price on the right.
UpgradeDisplayer& UpgradeRow(UiBuilder& panel, const std::string& name, AbstractUpgrade& upgrade,
                             const EconomySettings& settings, float y) {
    // y is measured from the panel's top and so is negative going down. In the 860 wide row the
    // value label covers 10 to 530 and the button 560 to 860; widening either one eats into the 30
    // between them.
    UiBuilder& row = panel.Panel(name + "Row", UiAnchors::At({0.5f, 1}, c_rowSize, {0, y}));
    Text& value = row.Label(name + "Value", "", UiAnchors::At({0, 0.5f}, {520, 110}, {270, 0}), 46);
    value.alignment = TextAnchor::MiddleLeft;
    Button& button = row.Button(
        name, "", UiAnchors::At({1, 0.5f}, c_buyButtonSize, {-c_buyButtonSize.x / 2, 0}));
    auto& displayer = button.GetObject().AddComponent<UpgradeDisplayer>();
    // A second builder around the finished button, so the icon becomes the button's child and is
    // shown, hidden and moved with it.
    UiBuilder inButton(button.GetObject());
    displayer._currencyImage = &inButton.Image("Currency", AtlasSprite(c_moneyIcon),
                                               UiAnchors::At({0, 0.5f}, {70, 70}, {55, 0}));
    displayer._currentUpgrade = &upgrade;
    displayer._upgradeButton = &button;
    displayer._valueText = &value;
    displayer._costText = &ButtonLabel(button);
    displayer._buttonImage = button.GetComponent<Image>();
    // Payment by ad is looked up by the upgrade's code, so a new upgrade is switched over in the
    // settings and needs no branch here.
    displayer._useAd = settings.UseAd(upgrade.UpgradeCode());
    displayer._moneyIcon = AtlasSprite(c_moneyIcon);
    displayer._buyColor = settings.BuyColor;
    displayer._adsColor = settings.AdsColor;
    // The displayer sits on the button's own object, so the captured reference lasts as long as
    // the button that uses it.
    button.onClick.AddListener([&displayer] { displayer.TryBuyUpgrade(); });
    return displayer;
}

// A panel along the bottom of the screen over a backdrop that keeps taps off the map.
UiBuilder& BottomPanel(UiBuilder& canvas, const std::string& name, const std::string& title) {
    UiBuilder& panel = canvas.Panel(name, UiAnchors::Bottom(c_panelHeight));
    panel.Object().AddComponent<Image>().color = c_panelColor;
    panel.Label(name + "Title", title, UiAnchors::Top(110, -10), 60);
    return panel;
}

// The skin upgrade unlocks a random hat or face and shows the new look.
void BindSkinUnlock(SkinUpgrade& upgrade, SkinUnlocker& unlocker) {
    upgrade.OnUpgradeBuy.AddListener([&unlocker] {
        unlocker.OpenRnadom();
        unlocker.CurrentAppearance();
    });
}

// The permanent upgrades the panel shows. Make creates production and skin; startUnits belongs to
// the caller and comes in through the Context.
struct Upgrades {
    Ref<ProductionUpgrade> production;
    Ref<StartUnitUpgrade> startUnits;
    Ref<SkinUpgrade> skin;
};

// A mark on the panel's button while the money pays for the next production level.
void MarkAffordable(Button& button, AbstractUpgrade& upgrade) {
    auto& check = button.GetObject().AddComponent<MoneyCountCheck>();
    check._linkedUpgrade = &upgrade;
    Image& mark = UiBuilder(button.GetObject())
                      .Image("UpgradeAffordable", AtlasSprite(c_moneyIcon),
                             UiAnchors::At({1, 1}, {56, 56}, {-8, -8}));
    // The builder above is a temporary and is gone by now, so the listeners keep the mark's scene
    // object instead. Both events are needed: with one alone the mark would stay stuck in the
    // state it last took.
    SceneObject* shown = &mark.GetObject();
    check._onFullMoney.AddListener([shown] { shown->SetActive(true); });
    check._onNotFullMoney.AddListener([shown] { shown->SetActive(false); });
}

// The panel of the player's permanent upgrades and the income, opened from the money bar.
SceneObject& MakeUpgradePanel(Scene& scene, UiBuilder& hud, const Upgrades& upgrades,
                              IncomeUpgrade& income, const EconomySettings& settings) {
    // Closing switches off this whole canvas, which is why the button that opens it stands on the
    // hud's canvas: placed here it would vanish with the panel.
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Upgrades", c_panelOrder);
    UiBuilder& panel = BottomPanel(canvas, "Upgrade Panel", "Upgrades");
    auto& incomeShower = panel.Object().AddComponent<IncomeMoneyShower>();
    incomeShower._incomeUpgrade = &income;
    panel.Label("IncomeCaption", "Income per conquest",
                UiAnchors::At({0.5f, 1}, {560, 90}, {-150, -150}), 42);
    incomeShower._incomeMoneyText =
        &panel.Label("IncomeValue", "", UiAnchors::At({0.5f, 1}, {240, 90}, {280, -150}), 52);
    // Rows 130 tall stand 140 apart, leaving 10 between them; the last is centred at -540 and ends
    // at -605, inside the panel's 640. A fourth row would need a taller panel.
    std::vector<Ref<UpgradeDisplayer>> rows{
        &UpgradeRow(panel, "UpgradeProduction", *upgrades.production, settings, -260),
        &UpgradeRow(panel, "UpgradeStartUnit", *upgrades.startUnits, settings, -400),
        &UpgradeRow(panel, "UpgradeSkinUnlock", *upgrades.skin, settings, -540)};
    SceneObject& panelObject = canvas.Object();
    Styled(panel.Button("CloseUpgrades", "X", UiAnchors::At({1, 1}, {110, 110}, {-70, -65})),
           c_closeColor)
        .onClick.AddListener([&panelObject] { panelObject.SetActive(false); });
    Button& open = hud.Button("OpenUpgrades", "Upgrades",
                              UiAnchors::At({1, 1}, c_hudButtonSize, {-150, -230}));
    MarkAffordable(open, *upgrades.production);
    // Each opening refreshes the income and the rows, because levels can change while the panel is
    // closed: the skin row shares its upgrade with the skin menu's buy button. The list of Refs is
    // copied into the listener, since the local one ends with this function, and each is tested
    // before use.
    open.onClick.AddListener([&panelObject, &incomeShower, rows] {
        panelObject.SetActive(true);
        incomeShower.Show();
        for (const Ref<UpgradeDisplayer>& row : rows)
            if (row) row->UpdateInfo();
    });
    panelObject.SetActive(false);
    return panelObject;
}

// --- The province upgrades -------------------------------------------------------------------

SpriteRenderer& SpriteOn(Scene& scene, SceneObject& parent, const char* name, int order,
                         SpritePtr sprite = nullptr) {
    auto& renderer = scene.CreateObject(name, &parent).AddComponent<SpriteRenderer>();
    renderer.sortingOrder = order;
    // Null for the flag, the eyes and the mouth, which depend on the province's owner and are left
    // to the marker's display.
    renderer.sprite = std::move(sprite);
    return renderer;
}

// Level n is at index n - 1: "ui-stars-" gives ui-stars-1 at 0 and ui-stars-5 at 4. The list has
// an entry for each level, so LevelSign can take its front without asking whether it is empty.
std::vector<SpritePtr> LevelSprites(const std::string& prefix) {
    std::vector<SpritePtr> sprites;
    for (int level = 1; level <= c_levelSprites; ++level)
        sprites.push_back(AtlasSprite(prefix + std::to_string(level)));
    return sprites;
}

// A level sign `height` tall, `offset` above or below the marker's middle.
SpriteRenderer& LevelSign(Scene& scene, SceneObject& parent, const char* name,
                          const std::vector<SpritePtr>& sprites, float offset) {
    SpriteRenderer& sign = SpriteOn(scene, parent, name, c_markerOrder + 2, sprites.front());
    // The scale comes from the first level's picture alone: one 0.5 tall gets 0.05 / 0.5 = 0.1.
    // The pictures of the other levels should be equally tall, or the sign changes size with the
    // level. A missing picture or a height of zero counts as 1, which keeps the division valid.
    const float spriteHeight = sprites.front() ? sprites.front()->Size().y : 1.f;
    const float scale = c_levelSignHeight / (spriteHeight > 0 ? spriteHeight : 1.f);
    sign.GetTransform().SetLocalScale({scale, scale, scale});
    sign.GetTransform().SetLocalPosition({0, offset, 0});
    return sign;
}

// The marker: a small ball in its owner's flag and face, the stars over it, the coins under it.
ObjectTemplate ProvinceMarker() {
    // A recipe rather than an object: each call builds a new marker under the given parent. The
    // lambda captures nothing, so it can still be called long after the scene has been built.
    return [](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject("Province Marker", parent);
        auto& marker = root.AddComponent<ProvinceStatDisplay>();
        root.AddComponent<CircleCollider2D>().radius = c_markerRadius;
        SceneObject& body = scene.CreateObject("Body", &root);
        // The display gets Body as the node for the ball's look. The collider and the signs belong
        // to the root, so scaling Body changes neither the tap area nor the signs.
        marker.SpriteTransf = &body;
        // Flags and faces are drawn around a ball of radius 1.
        SceneObject& skin = scene.CreateObject("Skin", &body);
        skin.GetTransform().SetLocalScale({c_markerRadius, c_markerRadius, c_markerRadius});
        // Must come before AllFlags is read. If the catalogue is empty the flag stays null and its
        // scale falls back to 1.
        SkinArray::LoadCatalogue();
        const SpritePtr flag =
            SkinArray::AllFlags.empty() ? nullptr : SkinArray::AllFlags.front()->Flag;
        SpriteRenderer& flagRenderer = SpriteOn(scene, skin, "Flag", c_markerOrder);
        // Makes the flag 2 wide, the diameter of a ball of radius 1: a flag 4 wide gets 2 / 4 =
        // 0.5. The Skin node then shrinks it by 0.07 to 0.14, the width of the tap circle. Only
        // the first flag is measured, so this scale suits flags of the same width.
        const float flagScale = flag && flag->Size().x > 0 ? 2 / flag->Size().x : 1;
        flagRenderer.GetTransform().SetLocalScale({flagScale, flagScale, flagScale});
        marker._flag = &flagRenderer;
        marker._eyes = &SpriteOn(scene, skin, "Eye", c_markerOrder + 1);
        marker._mouth = &SpriteOn(scene, skin, "Mouth", c_markerOrder + 1);
        marker._stars = LevelSprites("ui-stars-");
        marker._coins = LevelSprites("ui-coins-");
        marker._starRender = &LevelSign(scene, root, "Stars", marker._stars, c_levelSignGap);
        marker._coinsRender = &LevelSign(scene, root, "Coins", marker._coins, -c_levelSignGap);
        return root;
    };
}

// The rows of the province panel stand one under another from its top.
constexpr float c_provinceRowTop = -200;
// Leaves 30 between rows 130 tall. AddProvinceUpgrade grows the panel by the same step, so the two
// stay in line.
constexpr float c_provinceRowStep = 160;

// A bought level shows on the marker at once and is written at once, as money is.
void AddProvinceRow(ProvinceUpgradeSystem& system, UiBuilder& panel, const std::string& name,
                    ProvinceUpgrade& upgrade, const EconomySettings& settings) {
    // The number of upgrades already there sets the place: 0 gives -200, 1 gives -360, 2 gives
    // -520. It has to be read before the push below, or each row would land one step too low.
    const float y = c_provinceRowTop - c_provinceRowStep * float(system._upgrades.size());
    // Upgrades and displays are pushed in pairs, so the same index means the same upgrade in both
    // lists.
    system._upgrades.push_back(&upgrade);
    system._displays.push_back(&UpgradeRow(panel, name, upgrade, settings, y));
    upgrade.OnUpgradeBuy.AddListener([&system] {
        system.UpdateData();
        SaveProvinceSystem::Save();
    });
}

// The panel of the selected province: its power and income buttons and the close control.
CanvasGroupShowUp& MakeProvincePanel(Scene& scene, ProvinceUpgradeSystem& system,
                                     const EconomySettings& settings) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Province Upgrades", c_panelOrder);
    UiBuilder& panel = BottomPanel(canvas, c_provincePanel, "Province");
    auto& group = panel.Object().AddComponent<CanvasGroup>();
    auto& showUp = panel.Object().AddComponent<CanvasGroupShowUp>();
    showUp._group = &group;
    showUp._speed = 4;
    SceneObject& powerObject = scene.CreateObject("ProvincePowerUpgrade", &panel.Object());
    SceneObject& incomeObject = scene.CreateObject("ProvinceIncomeUpgrade", &panel.Object());
    AddProvinceRow(system, panel, "ProvincePower", powerObject.AddComponent<ProvincePowerUpgrade>(),
                   settings);
    AddProvinceRow(system, panel, "ProvinceIncome",
                   incomeObject.AddComponent<ProvinceIncomeUpgrade>(), settings);
    // Closing goes through the system, which holds both the selection and this panel; hiding the
    // panel directly would leave the province selected.
    Styled(panel.Button("CloseProvincePanel", "Close",
                        UiAnchors::At({0.5f, 0}, c_buyButtonSize, {0, 90})),
           c_closeColor)
        .onClick.AddListener([&system] { system.SetCurrentProvinceToNull(); });
    // Starts closed but, unlike the upgrade panel, stays an active object, so being invisible is
    // not enough. With blocksRaycasts left on, the unseen panel would catch taps meant for the
    // lower part of the map.
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    return showUp;
}

// Creates the system and gives it what it needs: the marker template, the parent for the markers,
// the map's neighbours and scaler, and the panel. The panel comes after the system because its
// rows are pushed into the system's lists.
ProvinceUpgradeSystem& MakeProvinceUpgrades(Scene& scene, const Context& context,
                                            const EconomySettings& settings) {
    SceneObject& object = scene.CreateObject("Province Upgrades");
    auto& system = object.AddComponent<ProvinceUpgradeSystem>();
    system._provinceButton = ProvinceMarker();
    // Only the event's address is handed over; nothing subscribes to it here.
    system._onRegionsStart = &RegionFractionsSystem::OnRegionsStart;
    SceneObject& markers = scene.CreateObject("Province Markers");
    // One parent for the markers, so the level condition set on it and the switch at the battle's
    // start cover them all at once.
    system._stateParent = &markers;
    markers.AddComponent<OpenOnSomeLevel>()._openWithLevel = settings.ProvinceMarkersFromLevel;
    system._neibor = &context.targets;
    system._scale = &context.scaler;
    system._tagColor = settings.ProvinceTagColor;
    system._upgradeUI = &MakeProvincePanel(scene, system, settings);
    // The battle board shows the battle alone.
    context.manager.OnBattleStartEvent.AddListener([&system, &markers] {
        // The province panel is on a canvas of its own, so hiding the markers would not close it;
        // dropping the selection is a step of its own.
        system.SetCurrentProvinceToNull();
        markers.SetActive(false);
    });
    return system;
}

// --- The windows of the pop-up queue ---------------------------------------------------------

struct Window {
    // The whole dimmed surface, which is switched on and off and carries the window's component.
    // Labels and buttons go into box. Both members are references, so a Window is for use while
    // building and is not kept.
    SceneObject& screen;
    UiBuilder& box;
};

Window MakeWindow(UiBuilder& canvas, const std::string& name, const std::string& title) {
    UiBuilder& screen = canvas.Panel(name);
    screen.Object().AddComponent<Image>().color = c_dimColor;
    UiBuilder& box = screen.Panel("Box", UiAnchors::Center(c_windowSize));
    box.Object().AddComponent<Image>().color = c_panelColor;
    box.Label("Title", title, UiAnchors::Center({820, 120}, {0, 220}), 72);
    // Closed from the start: callers fill the box while it is hidden, and the window shows only
    // once its component opens it.
    screen.Object().SetActive(false);
    return {screen.Object(), box};
}

// y is counted from the middle of the box. The callers use -90 and -220, which for a height of 110
// leaves 20 between the buttons and 35 down to the box's edge.
Button& WindowButton(UiBuilder& box, const std::string& name, const std::string& text, float y) {
    return box.Button(name, text, UiAnchors::Center(c_windowButtonSize, {0, y}));
}

// The income component gets an object of its own because the window's screen starts switched off.
// The screen carries just the pop-up, and _popUp links the two; the three buttons call the income,
// not the pop-up.
PassiveIncome& MakePassiveIncome(Scene& scene, UiBuilder& canvas, const EconomySettings& settings) {
    const Window window = MakeWindow(canvas, "PassiveIncome", "While you were away");
    auto& popUp = window.screen.AddComponent<PassiveIncomePopUp>();
    auto& income = scene.CreateObject("Passive Income").AddComponent<PassiveIncome>();
    income._popUp = &popUp;
    income._rewardText =
        &window.box.Label("RewardText", "", UiAnchors::Center({820, 80}, {0, 110}), 44);
    income._rewardSum =
        &window.box.Label("RewardSum", "", UiAnchors::Center({820, 100}, {0, 20}), 72);
    // The last button is the plain reward: the one a player in a hurry takes.
    Styled(WindowButton(window.box, "DoublePassive", "Double it (watch an ad)", -90),
           settings.AdsColor)
        .onClick.AddListener([&income] { income.GetBonusReward(); });
    Styled(window.box.Button("ClosePassive", "X", UiAnchors::At({1, 1}, {100, 100}, {-60, -60})),
           c_closeColor)
        .onClick.AddListener([&income] { income.CloseAction(); });
    Styled(WindowButton(window.box, "TakePassive", "Take it", -220), settings.BuyColor)
        .onClick.AddListener([&income] { income.GetSimpeReward(); });
    return income;
}

// Here the offer sits on the window's screen itself. It has two ways in: the button added to the
// money bar below, and the skin menu's buy button when the money falls short, which is why the
// offer is returned.
ExtraMoney& MakeExtraMoney(UiBuilder& canvas, UiBuilder& hud, IncomeUpgrade& income,
                           const EconomySettings& settings) {
    const Window window = MakeWindow(canvas, "ExtraMoney", "Extra money");
    auto& offer = window.screen.AddComponent<ExtraMoney>();
    offer._income = &income;
    offer._extraMoneyText =
        &window.box.Label("ExtraMoneyAmount", "", UiAnchors::Center({820, 120}, {0, 60}), 80);
    Button& watch =
        Styled(WindowButton(window.box, "GetMoreMoney", "Watch an ad", -90), settings.AdsColor);
    watch.GetObject().AddComponent<RewardButtonStatus>();
    watch.onClick.AddListener([&offer] { offer.GetMoreMoney(); });
    Styled(WindowButton(window.box, "NoExtraMoney", "No, thanks", -220), c_closeColor)
        .onClick.AddListener([&offer] { offer.Close(); });
    // On the bar's canvas, not the window's, so it stays in view while the offer is closed and
    // goes away with the bar. It stands 130 below the Upgrades button, leaving 20 between them.
    hud.Button("ExtraMoneyButton", "+ Money", UiAnchors::At({1, 1}, c_hudButtonSize, {-150, -360}))
        .onClick.AddListener([&offer] { offer.OpenMeny(); });
    return offer;
}

// A window of the scene named as the designer's gift list names it; the windows of features
// still to come are not there yet and are left out of the list.
Ref<PopUp> GiftWindow(Scene& scene, const std::string& name, const SkinMenuWindow::Parts& skins) {
    if (name == "FlagComplectPanel" && skins.flagOffer) return skins.flagOffer.Get();
    if (name == "SkinPackShop" && skins.packShop) return skins.packShop.Get();
    // Finds only what exists at this moment, so the windows have to be built before the gift bar.
    // An object with the right name but no PopUp is passed over and the search goes on; the first
    // that has one wins.
    for (const auto& object : scene.Objects())
        if (object->Name() == name)
            if (PopUp* popUp = object->GetComponent<PopUp>()) return popUp;
    return nullptr;
}

// Builds one mark for each gift to take and hands GiftMenu the windows it can open, in the order
// the settings list them.
GiftMenu& MakeGiftBar(Scene& scene, UiBuilder& hud, const Context& context,
                      const EconomySettings& settings) {
    UiBuilder& bar = hud.Panel("Gift Bar", UiAnchors::At({0.5f, 1}, {260, 80}, {0, -190}));
    auto& gifts = bar.Object().AddComponent<GiftMenu>();
    gifts._onNewLevelEvent = &NewLevelSystem::OnNewLevel;
    for (int i = 0; i < settings.GiftCountToTake; ++i) {
        // The marks are 90 apart and start at -90, so three of them stand at -90, 0 and 90,
        // centred in the bar; a different count needs a different start. Names count from 1:
        // Gift1, Gift2, Gift3.
        Image& mark = bar.Image("Gift" + std::to_string(i + 1), nullptr,
                                UiAnchors::At({0.5f, 0.5f}, c_giftSize, {float(i - 1) * 90, 0}));
        mark.color = c_giftColor;
        gifts._giftElements.push_back(&mark);
    }
    gifts._openElementColor = settings.GiftOpenElementColor;
    gifts._countToTake = settings.GiftCountToTake;
    gifts._levelOffset = settings.GiftLevelOffset;
    // An unknown name costs a warning and not the build; the windows that are found keep their
    // order.
    for (const std::string& name : settings.GiftPopUps) {
        if (const Ref<PopUp> window = GiftWindow(scene, name, context.skins))
            gifts._popUps.push_back(window);
        else
            Log::Warning("Gift bar: no window " + name + " on the map yet; left out of the gifts");
    }
    // Stays null, with no warning, when there is no window of that name.
    gifts._extraPopUp = GiftWindow(scene, settings.GiftExtraPopUp, context.skins);
    return gifts;
}

// --- The money bar and the skin menu's buy button --------------------------------------------

void MakeMoneyBar(UiBuilder& hud) {
    UiBuilder& bar = hud.Panel("Money Bar", UiAnchors::At({0.5f, 1}, {420, 110}, {0, -90}));
    bar.Object().AddComponent<Image>().color = c_panelColor;
    bar.Image("MoneyIcon", AtlasSprite(c_moneyIcon), UiAnchors::At({0, 0.5f}, {80, 80}, {60, 0}));
    auto& shower = bar.Object().AddComponent<MoneyShower>();
    shower._moneyText =
        &bar.Label("MoneyText", "", UiAnchors::At({0.5f, 0.5f}, {280, 100}, {40, 0}), 60);
}

// Either side of the money: the coming battle's level on the left; the provinces held and
// what one more conquest pays on the right.
void MakeStatusBar(UiBuilder& hud, IncomeUpgrade& income) {
    auto& status = hud.Object().AddComponent<MapStatusShower>();
    status._income = &income;
    // Centred 165 from the edge at a width of 300, which leaves a margin of 15; the provinces bar
    // mirrors it on the right.
    UiBuilder& level = hud.Panel("Level Bar", UiAnchors::At({0, 1}, {300, 110}, {165, -90}));
    level.Object().AddComponent<Image>().color = c_panelColor;
    status._levelText = &level.Label("LevelText", "", UiAnchors::Stretch(), 52);
    UiBuilder& holdings =
        hud.Panel("Provinces Bar", UiAnchors::At({1, 1}, {300, 110}, {-165, -90}));
    holdings.Object().AddComponent<Image>().color = c_panelColor;
    status._provincesText =
        &holdings.Label("ProvincesText", "", UiAnchors::At({0.5f, 1}, {290, 55}, {0, -30}), 40);
    status._incomeText =
        &holdings.Label("IncomeText", "", UiAnchors::At({0.5f, 0}, {290, 50}, {0, 30}), 36);
}

// The skin menu covers the map's top: the money bar goes while it is open.
void HideWithSkinMenu(SceneObject& hud, const SkinMenuWindow::Parts& skins) {
    // Either button may be absent and is then skipped. The two work as a pair: done is what brings
    // the bar back after open has hidden it.
    if (skins.openButton) skins.openButton->onClick.AddListener([&hud] { hud.SetActive(false); });
    if (skins.doneButton) skins.doneButton->onClick.AddListener([&hud] { hud.SetActive(true); });
}

// The skin menu's button: what it buys on the left, the coin and the price on the right.
void MakeSkinBuyButton(const SkinMenuWindow::Parts& skins, SkinUpgrade& upgrade, ExtraMoney& offer,
                       const EconomySettings& settings) {
    // Required, unlike the open and done buttons: it is used without a test, so the skin menu has
    // to exist with this button in it.
    Button& button = *skins.skinBuyButton;
    auto& displayer = button.GetObject().AddComponent<SkinBuyDisplayer>();
    // Taken before the caption is added, so the caption cannot be mistaken for the price label.
    Text& cost = ButtonLabel(button);
    UiAnchors::At({1, 0.5f}, {150, 100}, {-85, 0}).ApplyTo(*cost.GetComponent<RectTransform>());
    UiBuilder inButton(button.GetObject());
    inButton.Label("BuySkinCaption", "New skin", UiAnchors::At({0, 0.5f}, {190, 100}, {105, 0}),
                   36);
    displayer._currencyImage = &inButton.Image("Currency", AtlasSprite(c_moneyIcon),
                                               UiAnchors::At({1, 0.5f}, {56, 56}, {-168, 0}));
    // The same upgrade as in the upgrade panel's skin row, so both places work on one level, and a
    // purchase in either runs the unlock that BindSkinUnlock attached.
    displayer._currentUpgrade = &upgrade;
    displayer._upgradeButton = &button;
    displayer._costText = &cost;
    displayer._buttonImage = button.GetComponent<Image>();
    displayer._useAd = settings.UseAd(upgrade.UpgradeCode());
    displayer._moneyIcon = AtlasSprite(c_moneyIcon);
    displayer._buyColor = settings.BuyColor;
    displayer._adsColor = settings.AdsColor;
    displayer._noColor = settings.NoMoneyColor;
    // No onClick listener is added here: the displayer has the button and reports through two
    // events, one that leads to the purchase and one for too little money.
    displayer.OnBuyEvent.AddListener([&displayer] { displayer.TryBuyUpgrade(); });
    // Short of money: the offer of more.
    displayer.OnNoMoneyEvent.AddListener([&offer] { offer.OpenMeny(); });
}
}  // namespace

// Sets up the win reward on an existing end screen. Each button calls the reward, and the reward's
// own events, not the clicks, lead back to the map, so the way out follows the payment.
OnWinBonusReward& MakeWinReward(SceneObject& screen, UiBuilder& box, IncomeUpgrade& income,
                                EndStageController& end) {
    const EconomySettings settings = EconomySettings::Load();
    auto& reward = screen.AddComponent<OnWinBonusReward>();
    reward._income = &income;
    reward._multLine = settings.WinMultipliers;
    reward._moneyRewardText =
        &box.Label("WinReward", "", UiAnchors::Center({800, 100}, {0, 80}), 64);
    Button& bonus = Styled(box.Button("WinBonus", "", UiAnchors::Center({640, 130}, {0, -50})),
                           settings.AdsColor);
    // The button's own label is left empty; the multiplier and the sum are separate labels, so
    // each can change without the other.
    UiBuilder inBonus(bonus.GetObject());
    reward._moneyBonusText =
        &inBonus.Label("WinBonusMult", "", UiAnchors::At({0, 0.5f}, {140, 110}, {90, 0}), 64);
    reward._moneyRewardBonusText =
        &inBonus.Label("WinBonusSum", "", UiAnchors::At({1, 0.5f}, {440, 110}, {-240, 0}), 52);
    bonus.GetObject().AddComponent<RewardButtonStatus>();
    bonus.onClick.AddListener([&reward] { reward.UseBonus(); });
    Button& next =
        Styled(box.Button("WinNext", "No, thanks", UiAnchors::Center({480, 110}, {0, -200})),
               c_closeColor);
    next.onClick.AddListener([&reward] { reward.SkipBonus(); });
    // The reward gets this button because it starts hidden: the reward has to switch it on before
    // the player can decline the ad.
    reward.NextButton = &next.GetObject();
    next.GetObject().SetActive(false);
    // After an ad no interstitial follows.
    reward.EventOnGetMoney.AddListener([&end] { end.RestartGame(); });
    reward.EventOnSkipMoney.AddListener([&end] { end.RestartGameWithAD(); });
    return reward;
}

// Needs a system whose panel and own rows already exist, since the place of the new row follows
// from the rows before it.
UpgradeDisplayer& AddProvinceUpgrade(ProvinceUpgradeSystem& system, ProvinceUpgrade& upgrade,
                                     const std::string& name) {
    SceneObject& panelObject = system._upgradeUI->GetObject();
    UiBuilder panel(panelObject);
    // One step taller for one more row: 640 becomes 800 for the first. That row is centred at -520
    // and ends at -585, while the close button, fixed 90 above the bottom, begins at about -655
    // and so stays below it.
    if (auto* rect = panelObject.GetComponent<RectTransform>())
        rect->sizeDelta.y += c_provinceRowStep;
    AddProvinceRow(system, panel, name, upgrade, EconomySettings::Load());
    return *system._displays.back();
}

Parts Make(Scene& scene, const Context& context) {
    const EconomySettings settings = EconomySettings::Load();
    Parts parts;
    // One income object serves the status bar, the upgrade panel and the extra-money offer, so
    // they agree on the amount. The campaign must have it set by now.
    IncomeUpgrade& income = *context.campaign._income;
    SceneObject& economy = scene.CreateObject("Economy");
    Upgrades upgrades{&economy.AddComponent<ProductionUpgrade>(), &context.startUnits,
                      &economy.AddComponent<SkinUpgrade>()};
    // Attached to the upgrade rather than to a button, so it holds for each place that sells it.
    BindSkinUnlock(*upgrades.skin, *context.skins.unlocker);
    economy.AddComponent<DailyMoneyBonus>();
    economy.AddComponent<EconomyDump>();

    UiBuilder hud = UiBuilder::MakeCanvas(scene, "Money", c_hudOrder);
    MakeMoneyBar(hud);
    MakeStatusBar(hud, income);
    parts.upgradePanel = &MakeUpgradePanel(scene, hud, upgrades, income, settings);
    parts.hud = &hud.Object();
    // Found by the name MakeUpgradePanel gives it, so the two strings have to match and the panel
    // has to be made first.
    parts.upgradesButton = scene.Find("OpenUpgrades");
    parts.provinces = &MakeProvinceUpgrades(scene, context, settings);

    UiBuilder windows = UiBuilder::MakeCanvas(scene, "Economy Windows", c_windowOrder);
    parts.passiveIncome = &MakePassiveIncome(scene, windows, settings);
    parts.extraMoney = &MakeExtraMoney(windows, hud, income, settings);
    // Comes after the extra-money offer, which this button opens when the money does not suffice.
    MakeSkinBuyButton(context.skins, *upgrades.skin, *parts.extraMoney, settings);
    HideWithSkinMenu(hud.Object(), context.skins);
    // The battle board shows the battle alone; the map comes back with the next load.
    SceneObject* hudObject = &hud.Object();
    // Plain pointers to objects of the scene, copied into the listener; hud is a local builder and
    // must not be captured. The province system hides its own markers and panel through a separate
    // listener.
    SceneObject* upgradePanel = parts.upgradePanel.Get();
    context.manager.OnBattleStartEvent.AddListener([hudObject, upgradePanel] {
        hudObject->SetActive(false);
        upgradePanel->SetActive(false);
    });
    // Last, because it looks up windows by name among the objects already in the scene.
    parts.gifts = &MakeGiftBar(scene, hud, context, settings);
    return parts;
}

}  // namespace EconomySceneParts
