/*
 * Builds the event windows, the nuke's controls and the panel that can queue pop-ups, and wires
 * them to each other. Make loads the settings once, then builds the nuke system first, because the
 * nuclear war window keeps a pointer to it. The windows follow, and from their list come two
 * others: the pool of offers, chosen by the settings, and the debug panel's list, which takes them
 * all. Targets, blasts and debug buttons are handed over as templates, functions that make a fresh
 * object at each call.
 */
#include "scenes/MapEventWindows.h"

#include <map>
#include <string>

#include "events/GiveProvEvent.h"
#include "events/MapEventSettings.h"
#include "events/MapEventsDump.h"
#include "events/MoneyCrisisEvent.h"
#include "events/NewCountryEvent.h"
#include "events/NukeSystem.h"
#include "events/NukeTargetBase.h"
#include "events/NukeWarEvent.h"
#include "events/PopUpEventManager.h"
#include "events/PopUpShower.h"
#include "events/PopupButton.h"
#include "events/TakeProvEvent.h"
#include "events/VirusEvent.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasGroupShowUp.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/EventWindow.h"
#include "worldmap/CampaignSettings.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionMapMovement.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Region.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace MapEventWindows {
namespace {
// The debug panel's canvas: over the map's controls, under the event windows it queues.
constexpr int c_debugOrder = 14;
// Drawing order on the map: the target markers over the attack markers, the blast over all.
constexpr int c_targetOrder = 8;
constexpr int c_blastOrder = 20;
constexpr float c_blastSize = 0.6f;
constexpr float c_blastSeconds = 1.5f;
constexpr Color c_blastColor{1, 0.55f, 0.1f, 0.85f};
constexpr float c_targetScale = 1.3f;  // of the attack marker's size
constexpr Vector2 c_nukeButtonSize{220, 110};
constexpr Vector2 c_nukeButtonOffset{140, 480};
constexpr float c_nukeOverlayOffset = 440;

// Makes a child that shows the named sprite at the wanted height. The scale is that height over
// the sprite's own, the same on all axes, so proportions stay: a sprite 2 high asked for 0.6 gets
// 0.3. A missing sprite, or one of zero height, counts as 1 high, which avoids a division by zero;
// the child is still made.
SceneObject& Sign(Scene& scene, SceneObject& parent, const char* sprite, float height, int order,
                  Color color) {
    SceneObject& sign = scene.CreateObject("Sign", &parent);
    const SpritePtr picture = Resources::Atlas().Find(sprite);
    const float spriteHeight = picture && picture->Size().y > 0 ? picture->Size().y : 1.f;
    const float scale = height / spriteHeight;
    sign.GetTransform().SetLocalScale({scale, scale, scale});
    auto& renderer = sign.AddComponent<SpriteRenderer>();
    renderer.sprite = picture;
    renderer.sortingOrder = order;
    renderer.color = color;
    return sign;
}

// The settings are captured by value, because the nuke system keeps the template and can run it
// after Make has returned. The collider's radius and the picture's size come from separate
// settings, so changing the marker's size does not change the radius that takes taps.
ObjectTemplate NukeTarget(const CampaignSettings& settings) {
    return [settings](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject("Nuke Target", parent);
        root.AddComponent<NukeTargetBase>();
        root.AddComponent<CircleCollider2D>().radius = settings.AttackButtonRadius;
        Sign(scene, root, "ui-nuke-target", settings.MarkerSize * c_targetScale, c_targetOrder,
             Color::White());
        return root;
    };
}

// The blast goes by itself after a moment.
ObjectTemplate NukeBlast() {
    return [](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject("Nuke Blast", parent);
        Sign(scene, root, "ui-circle", c_blastSize, c_blastOrder, c_blastColor);
        scene.Destroy(root, c_blastSeconds);
        return root;
    };
}

// A priced event of the pool, at the asset's price.
template <typename Event>
Event& PricedEvent(UiBuilder& canvas, const std::string& name, const std::string& title,
                   const std::string& story, const EventWindow::Answers& answers,
                   const MapEventSettings& data) {
    // The name does double duty: it is the key of the price and the name passed to the window, by
    // which Pool finds the event again. A rename here has to be made in the settings too.
    return EventWindow::Priced<Event>(canvas, name, title, story, answers, data.CostOf(name));
}

std::string Coins(int cost) {
    return std::to_string(cost) + " coins";
}

// Turns the settings' places, which only name their region, into entries that point at the region
// itself. A place whose region is not in the campaign is left out: three places with one unknown
// region give two entries. The province's name is passed on without being looked up. The
// campaign's regions must be filled in before this runs.
std::vector<Revolution> Revolutions(const MapEventSettings& data,
                                    const RegionFractionsSystem& campaign) {
    std::map<std::string, Ref<Region>> byName;
    // Null regions are skipped, and emplace keeps the first region of a name, so a later duplicate
    // changes nothing.
    for (const Ref<Region>& region : campaign.Regions)
        if (region) byName.emplace(region->Name(), region);
    std::vector<Revolution> revolutions;
    for (const auto& place : data.Revolutions) {
        const auto region = byName.find(place.PlaceRegion);
        if (region != byName.end())
            revolutions.push_back({place.ToFraction, region->second, place.PlaceProvince});
    }
    return revolutions;
}

// This window has a single answer and no price, so it is put together here instead of through
// PricedEvent. The flag and the country's label start empty, and the event holds pointers to both.
NewCountryEvent& MakeRevolution(UiBuilder& canvas, const Needs& needs,
                                const MapEventSettings& data) {
    const EventWindow::Window window = EventWindow::Make(
        canvas, "NewCountryEvent", "Revolution!", "A province rises and declares for a country:");
    auto& event = window.screen.AddComponent<NewCountryEvent>();
    event._revolutions = Revolutions(data, needs.campaign);
    event._scale = &needs.scaler;
    event._flagImage = &window.box.Image("Flag", nullptr, UiAnchors::Center({240, 160}, {0, -40}));
    event._countryText =
        &window.box.Label("Country", "", UiAnchors::Center({820, 90}, {0, -160}), 48);
    window.box.Button("Ok", "OK", UiAnchors::Center(EventWindow::c_wideButton, {0, -280}))
        .onClick.AddListener([&event] { event.OnOk(); });
    return event;
}

std::vector<Ref<MapEvent>> MakeEvents(UiBuilder& canvas, const Needs& needs,
                                      const MapEventSettings& data, NukeSystem& nuke) {
    // The price in the story and the one PricedEvent looks up use the same key, so they agree. The
    // story's text is put together once, when the window is built.
    auto& sale = PricedEvent<GiveProvEvent>(
        canvas, "GiveProvEvent", "A province for sale?",
        "A neighbour offers " + Coins(data.CostOf("GiveProvEvent")) + " for one of your provinces.",
        {"Sell", "Refuse (watch an ad)", "No"}, data);
    sale._showMenu = sale.GetComponent<CanvasGroupShowUp>();
    sale._scale = &needs.scaler;
    auto& crisis = PricedEvent<MoneyCrisisEvent>(
        canvas, "MoneyCrisisEvent", "Money crisis!",
        "Markets crash. Pay it off, or earn half a conquest's money from now on.",
        {"Pay", "Pay with an ad", "Ride it out"}, data);
    auto& virus = PricedEvent<VirusEvent>(
        canvas, "VirusEvent", "Virus outbreak!",
        "A virus weakens your armies. Pay for a cure, or fight at half strength.",
        {"Buy the cure", "Cure with an ad", "Ride it out"}, data);
    auto& purchase = PricedEvent<TakeProvEvent>(canvas, "TakeProvEvent", "A province to buy",
                                                "A province next to your country can be yours.",
                                                {"Buy", "Buy with an ad", "No"}, data);
    auto& war = PricedEvent<NukeWarEvent>(
        canvas, "NukeWarEvent", "Nuclear war!",
        "A country is about to strike its neighbour with a nuke. Will you stop it?",
        {"Stop it", "Stop it (watch an ad)", "Let it happen"}, data);
    war._canvasGroup = war.GetComponent<CanvasGroupShowUp>();
    war._nukeSystem = &nuke;
    war._movement = needs.movement;
    auto& revolution = MakeRevolution(canvas, needs, data);
    // The debug panel lists the events in this order; the offers follow the order of Pool instead.
    return {&sale, &crisis, &virus, &purchase, &war, &revolution};
}

// The pool in the designer's order, by the windows' names.
std::vector<Ref<MapEvent>> Pool(const std::vector<Ref<MapEvent>>& events,
                                const MapEventSettings& data) {
    std::vector<Ref<MapEvent>> pool;
    // The settings' names drive the outer loop, so they set the order. With the names VirusEvent,
    // an unknown one, GiveProvEvent and VirusEvent again, the pool is virus, sale, virus: a
    // repeated name is entered twice and an unknown one adds nothing. An event that is not named
    // stays out of the pool.
    for (const std::string& name : data.EventPool)
        for (const Ref<MapEvent>& event : events)
            if (event->GetObject().Name() == name) pool.push_back(event);
    return pool;
}

// The parent is dereferenced at once, so the template must be called with one; MakeDebugPanel
// gives the shower its list element for that.
ObjectTemplate DebugButton() {
    return [](Scene&, SceneObject* parent) -> SceneObject& {
        Button& button = UiBuilder(*parent).Button("PopUp Button");
        button.GetObject().AddComponent<PopupButton>();
        return button.GetObject();
    };
}

// Hidden until the map's debug panel (its "Map events") or "popup.panel true" shows it; the
// panel is tall enough for every pop-up's button above its Close.
PopUpShower& MakeDebugPanel(Scene& scene, std::vector<Ref<PopUp>> popUps) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Debug PopUps", c_debugOrder);
    UiBuilder& panel = canvas.Panel("PopUp Panel", UiAnchors::Center({960, 1120}));
    panel.Object().AddComponent<Image>().color = EventWindow::c_boxColor;
    SceneObject& list = panel.Element("Buttons", UiAnchors::Stretch(30));
    auto& grid = list.AddComponent<GridLayoutGroup>();
    // Two cells of 440 and the gap of 20 take 900, which is the panel's 960 less 30 on both sides.
    grid.cellSize = {440, 110};
    grid.spacing = {20, 20};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    auto& shower = canvas.Object().AddComponent<PopUpShower>();
    shower._popUpsList = std::move(popUps);
    shower._buttonTemplate = DebugButton();
    shower._buttonsParent = &list;
    shower._panel = &panel.Object();
    // The capture binds the scene object, not the builder of the same name, so the listener does
    // not depend on the builder once this function is over.
    panel.Button("Close", "Close", UiAnchors::At({0.5f, 0}, {300, 100}, {0, 70}))
        .onClick.AddListener([&panel = panel.Object()] { panel.SetActive(false); });
    // Only the panel is switched off. The shower sits on the canvas, so closing the panel does not
    // deactivate it.
    panel.Object().SetActive(false);
    return shower;
}

// The nuke button on the map; nuke mode's banner with its cancel button, and the confirm menu
// at the bottom. Neither covers the map, whose target markers take the taps.
NukeSystem& MakeNuke(const Needs& needs, const MapEventSettings& data, Parts& parts) {
    Scene& scene = needs.scene;
    SceneObject& system = scene.CreateObject("Nuke System");
    auto& nuke = system.AddComponent<NukeSystem>();
    system.AddComponent<MapEventsDump>()._nuke = &nuke;
    nuke._nukeFx = NukeBlast();
    nuke._nukeTarget = NukeTarget(needs.settings);
    nuke._neibor = &needs.targets;
    nuke._tagColor = data.NukeTagColor;
    Button& button = needs.mapUi.Button(
        "Nuke", "Nuke", UiAnchors::At({0, 0}, c_nukeButtonSize, c_nukeButtonOffset));
    button.onClick.AddListener([&nuke] { nuke.SwitchMode(); });
    parts.nukeButton = &button;
    SceneObject& buttonObject = button.GetObject();
    // The button belongs to the region view: these listeners hide it in the province view and
    // bring it back afterwards. They hold a reference to the button's object, so it must live as
    // long as the state can raise these events.
    needs.state.ToRegion.AddListener([&buttonObject] { buttonObject.SetActive(true); });
    needs.state.ToProvince.AddListener([&buttonObject] { buttonObject.SetActive(false); });
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Nuke Mode", EventWindow::c_canvasOrder);
    // Below the map's top bar and its buttons, which stay readable while a target is chosen.
    UiBuilder& overlay = canvas.Panel("Nuke Overlay", UiAnchors::Top(220, c_nukeOverlayOffset));
    overlay.Object().AddComponent<Image>().color = EventWindow::c_dimColor;
    overlay.Object().AddComponent<CanvasGroup>();
    overlay.Label("Hint", "Choose a target", UiAnchors::At({0.3f, 0.5f}, {560, 120}), 56);
    overlay.Button("NukeCancel", "Cancel", UiAnchors::At({0.8f, 0.5f}, {300, 110}))
        .onClick.AddListener([&nuke] { nuke.GoNormalMode(); });
    nuke._overlay = &overlay.Object().AddComponent<CanvasGroupShowUp>();
    // Both parts start switched off, by different means: the overlay through its show-up
    // component, the menu below by deactivating its object. The nuke system gets a pointer to
    // each.
    nuke._overlay->SetGroupForce(false);
    UiBuilder& menu = canvas.Panel("Nuke Menu", UiAnchors::Bottom(260, 200));
    menu.Object().AddComponent<Image>().color = EventWindow::c_boxColor;
    menu.Button("NukeConfirm", "Strike!", UiAnchors::Center({500, 130}))
        .onClick.AddListener([&nuke] { nuke.NukeActual(); });
    menu.Object().SetActive(false);
    nuke._nukeMenu = &menu.Object();
    return nuke;
}
}  // namespace

Parts Make(const Needs& needs) {
    const MapEventSettings data = MapEventSettings::Load();
    Parts parts;
    NukeSystem& nuke = MakeNuke(needs, data, parts);
    parts.nuke = &nuke;
    UiBuilder canvas = UiBuilder::MakeCanvas(needs.scene, "Map Events", EventWindow::c_canvasOrder);
    parts.events = MakeEvents(canvas, needs, data, nuke);
    auto& offers = canvas.Object().AddComponent<PopUpEventManager>();
    offers._events = Pool(parts.events, data);
    parts.offers = &offers;
    // A new list, with each event converted to its PopUp base, so that moving it into the shower
    // leaves parts.events whole. The windows handed in by the map come after the events.
    std::vector<Ref<PopUp>> popUps(parts.events.begin(), parts.events.end());
    popUps.insert(popUps.end(), needs.otherPopUps.begin(), needs.otherPopUps.end());
    parts.shower = &MakeDebugPanel(needs.scene, std::move(popUps));
    return parts;
}
}  // namespace MapEventWindows
