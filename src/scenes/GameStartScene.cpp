/*
 * Builds the country-selection scene and wires its parts by pointers. Make goes from the camera
 * and skins to the map, the veil, the ball spawner and the selector, and ends with the screen,
 * because later steps take references to earlier ones. The region system is the shared hub:
 * spawner, selector and country list point to it, and its start event makes the spawner fill the
 * map with balls. The selector ties together both zooms, the veil, the list, the search and the
 * start button, whose click saves the choice. Balls and rows are templates that build nothing
 * until they are called.
 */
#include "scenes/GameStartScene.h"

#include <string>

#include "ads/AdsWorkExistanceObserver.h"
#include "battle/BattleTemplates.h"
#include "battle/Node.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "selection/AutoScroller.h"
#include "selection/BallsZoomer.h"
#include "selection/ChooseRegion.h"
#include "selection/CountrySearch.h"
#include "selection/DisplayingList.h"
#include "selection/DisplayingListItem.h"
#include "selection/FractionSelector.h"
#include "selection/FractionsList.h"
#include "selection/FractionsPainter.h"
#include "selection/SelectionSettings.h"
#include "selection/SelectorMask.h"
#include "selection/StartBallZoom.h"
#include "selection/StartBallsSpawner.h"
#include "selection/StartButton.h"
#include "selection/StartCameraZoom.h"
#include "skins/AppMetricSkinTrack.h"
#include "skins/SkinUnlocker.h"
#include "skins/catalogue/SkinArray.h"
#include "worldmap/MapCameraSettings.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/WorldMapLoader.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/SaveProvinceSystem.h"

namespace GameStartScene {
namespace {

// Drawing order on the map: the veil sits between the countries sent back (-5, balls -4) and
// the chosen one, which the painter lifts onto the balls' layer.
constexpr int c_veilOrder = 0;
constexpr int c_uiOrder = 10;
// The screen: a title bar over the map, the list panel filling the lower part.
constexpr float c_titleHeight = 150;
// The list gets what the search field and the start button leave over: 860 - 150 - 220 = 490
// units, a little under four rows of 120 with their spacing of 8.
constexpr float c_panelHeight = 860;
constexpr Vector2 c_searchSize{960, 110};
// With a centred pivot the field, 110 high, covers 25 to 135 units below the panel's top, so it
// ends just above c_listTop. Change the three values together.
constexpr float c_searchTop = 80;
constexpr float c_listTop = 150, c_listBottom = 220;
constexpr float c_listInset = 60;
constexpr Vector2 c_startSize{600, 140};
// With a centred pivot the button, 140 high, reaches from 40 to 180 units above the panel's
// bottom, which keeps it clear of the list's lower edge at c_listBottom.
constexpr float c_startBottom = 110;
constexpr float c_rowHeight = 120;
constexpr float c_rowSpacing = 8;
constexpr Vector2 c_flagSize{150, 100};
constexpr float c_flagLeft = 95;
// Leaves room for the flag: centred at c_flagLeft and 150 wide, it ends at 95 + 75 = 170, so the
// name starts 30 units after it.
constexpr float c_nameLeft = 200;
constexpr float c_tickWidth = 100;
constexpr Color c_barColor{0.08f, 0.1f, 0.14f, 0.85f};
constexpr Color c_panelColor{0.12f, 0.14f, 0.19f, 1};
constexpr Color c_rowColor{0.18f, 0.21f, 0.28f, 1};
constexpr Color c_highlightColor{0.95f, 0.75f, 0.2f, 0.35f};
constexpr Color c_tickColor{0.98f, 0.82f, 0.3f, 1};
constexpr Color c_textColor = Color::White();
constexpr Color c_startColor{0.3f, 0.7f, 0.35f, 1};

SceneObject& Child(Scene& scene, SceneObject& parent, const char* name) {
    return scene.CreateObject(name, &parent);
}

SpriteRenderer& SpriteOn(SceneObject& object, int order) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sortingOrder = order;
    return renderer;
}

// The scale that draws a ball sprite (two ball radii wide) at this radius.
float BallScale(const SpritePtr& sprite, float radius) {
    // Half the sprite's width counts as its radius: a sprite 4 units wide drawn at radius 0.5 gets
    // the scale 0.5 / 2 = 0.25. Without a sprite the radius is taken as 1, and the scale is then
    // the radius itself.
    const float spriteRadius = sprite ? sprite->Size().x / 2 : 1.f;
    // A sprite of zero width would divide by zero, so the radius is returned unscaled.
    return spriteRadius > 0 ? radius / spriteRadius : radius;
}

Camera& MakeCamera(Scene& scene, const SelectionSettings& settings) {
    SceneObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    // The settings place the camera in x and y; z stays at -10 to hold it back from the flat map.
    object.GetTransform().SetPosition(
        {settings.CameraStartPosition.x, settings.CameraStartPosition.y, -10});
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographicSize = settings.CameraStartSize;
    return camera;
}

// Has to run before MakeScreen, since the rows of the country list take their flags from the
// catalogue loaded here.
void MakeSkins(Scene& scene) {
    scene.CreateObject("Skins").AddComponent<SkinArray>();
    // The country list names its flags before the scene wakes.
    SkinArray::LoadCatalogue();
    SceneObject& unlocker = scene.CreateObject("Skin Unlocker");
    unlocker.AddComponent<AppMetricSkinTrack>();
    unlocker.AddComponent<SkinUnlocker>();
}

// Makes the region system that the spawner, the selector and the country list are later pointed
// to. The loader fills it and hangs the region objects under a parent of their own, apart from the
// "Regions" object that carries the systems.
RegionFractionsSystem& MakeMap(Scene& scene) {
    scene.CreateObject("Game State").AddComponent<GameStateManager>();
    SceneObject& object = scene.CreateObject("Regions");
    auto& regions = object.AddComponent<RegionFractionsSystem>();
    object.AddComponent<SaveProvinceSystem>();
    WorldMapLoader::Load(regions, &scene.CreateObject("World Regions"));
    scene.CreateObject("Fractions Painter").AddComponent<FractionsPainter>();
    return regions;
}

// A dark veil over the whole map, transparent until the first selection.
SelectorMask& MakeMask(Scene& scene, const SelectionSettings& settings) {
    // DragBounds is used as half extents around the origin: bounds of {10, 6} give a veil 20 wide
    // and 12 high.
    const Vector2 half = MapCameraSettings::Load().DragBounds;
    SceneObject& object = scene.CreateObject("Selector Mask");
    SpriteRenderer& veil = SpriteOn(object, c_veilOrder);
    // Corners run counter-clockwise from the bottom left, and the two triangles share the diagonal
    // from corner 0 to corner 2.
    veil.sprite = Sprite::MakePolygon(
        "selection-veil",
        {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}},
        {0, 1, 2, 0, 2, 3});
    veil.color = settings.MaskColor;
    // The mask component gets the same renderer that was just coloured, so MaskColor is what it
    // starts from and MaskTargetAlpha and MaskAnimationTime are handed over for the fade.
    auto& mask = object.AddComponent<SelectorMask>();
    mask._spriteRenderer = &veil;
    mask._animationTime = settings.MaskAnimationTime;
    mask._targetAlpha = settings.MaskTargetAlpha;
    return mask;
}

// Prepares the spawner but makes no balls; these come when the region system raises
// OnRegionChooseStart. The field _fractionSelector stays unset here, because the selector is made
// after the spawner, and Make fills it in.
StartBallsSpawner& MakeSpawner(Scene& scene, RegionFractionsSystem& regions,
                               const SelectionSettings& settings) {
    SceneObject& object = scene.CreateObject("Balls");
    auto& spawner = object.AddComponent<StartBallsSpawner>();
    spawner._fractionSystem = &regions;
    // Balls are parented to the spawner's own object, which also carries their zoomer.
    spawner._spawnParent = &object;
    spawner._spawnBall = SelectionBall(settings.BallRadius);
    // Make passes this same zoomer to the selector as _ballsZoom, so both work on one component.
    spawner._zoomer = &object.AddComponent<BallsZoomer>();
    spawner._overallScaleFactor = settings.BallsOverallScaleFactor;
    spawner._settings = settings.BallSettings;
    // The listener is stored in the region system, on another object than the spawner. It
    // therefore holds a Ref and tests it before the call instead of keeping a bare reference.
    regions.OnRegionChooseStart.AddListener([balls = Ref<StartBallsSpawner>(spawner)] {
        if (balls) balls->SpawnBalls();
    });
    return spawner;
}

// Sits on the camera's own object. The zoom leads from the CameraStartSize set in MakeCamera to
// the CameraTargetSize given here.
StartCameraZoom& MakeCameraZoom(Camera& camera, const SelectionSettings& settings) {
    auto& zoom = camera.GetObject().AddComponent<StartCameraZoom>();
    zoom._camera = &camera;
    zoom._zoomTime = settings.CameraZoomTime;
    zoom._targetCameraSize = settings.CameraTargetSize;
    zoom._offset = settings.CameraOffset;
    return zoom;
}

void MakeTitle(UiBuilder& canvas) {
    UiBuilder& bar = canvas.Panel("Title Bar", UiAnchors::Top(c_titleHeight));
    bar.Object().AddComponent<Image>().color = c_barColor;
    bar.Label("Title", "Choose your country", UiAnchors::Stretch(), 64).color = c_textColor;
}

// The list of countries in a scroll view, the rows made from the stored entries at start.
DisplayingList& MakeList(UiBuilder& panel, GameStartScene::Parts& parts) {
    ScrollRect& scroll = panel.ScrollView("Country List", UiAnchors::Stretch());
    RectTransform& rect = *scroll.GetComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // With anchors stretched over the panel, sizeDelta is what is taken off its size: 120 in
    // width, 60 at either side, and 370 in height.
    rect.sizeDelta = {-2 * c_listInset, -(c_listTop + c_listBottom)};
    // Unequal margins shift the centre: (220 - 150) / 2 = 35 units up, which leaves exactly 150
    // above the list and 220 below. Without the shift both margins would be 185 and the list would
    // run under the search field.
    rect.anchoredPosition = {0, (c_listBottom - c_listTop) / 2};
    scroll.movementType = ScrollRect::MovementType::Clamped;
    // Stacks the rows in the scroll view's content. The layout sets their width, while the height
    // comes from CountryRow: three rows take 3 * 120 + 2 * 8 = 376 units.
    auto& layout = scroll.content->GetObject().AddComponent<VerticalLayoutGroup>();
    layout.spacing = c_rowSpacing;
    layout.controlChildWidth = true;
    layout.fitContent = true;
    auto& list = panel.Object().AddComponent<DisplayingList>();
    // The list receives a template and a parent, not finished rows, so the number of rows is not
    // fixed here.
    list._listItemTemplate = CountryRow();
    list._contentParent = &scroll.content->GetObject();
    auto& scroller = panel.Object().AddComponent<AutoScroller>();
    // The scroller needs the view and its content as a pair; they must come from the same
    // ScrollView, or it would move a panel that the view does not show.
    scroller._scrollRect = &scroll;
    scroller._contentPanel = scroll.content;
    list._autoScroller = &scroller;
    parts.rows = &list;
    return list;
}

// The search works on the list given to it, so MakeList must have run first. The component is put
// on the panel's object beside the list, not on the input field.
CountrySearch& MakeSearch(UiBuilder& panel, DisplayingList& list) {
    InputField& field = panel.InputField("Search", "Search a country",
                                         UiAnchors::At({0.5f, 1}, c_searchSize, {0, -c_searchTop}));
    auto& search = panel.Object().AddComponent<CountrySearch>();
    search._inputField = &field;
    search._displayingList = &list;
    return search;
}

StartButton& MakeStartButton(UiBuilder& panel) {
    Button& button = panel.Button("StartButton", "Start",
                                  UiAnchors::At({0.5f, 0}, c_startSize, {0, c_startBottom}));
    // Relies on the builder giving a button an Image of its own; the pointer is not tested.
    button.GetComponent<Image>()->color = c_startColor;
    auto& start = button.GetObject().AddComponent<StartButton>();
    start._button = &button;
    // The group covers the whole button, label included, so one value can dim or block it. The
    // click is bound in MakeScreen, where the selector is known.
    start._canvasGroup = &button.GetObject().AddComponent<CanvasGroup>();
    return start;
}

// Puts the screen together and links it both ways: the list reads the region system, and the
// selector gets the list, the search and the button. The selector must exist already, but its
// screen fields are empty until this has run.
void MakeScreen(Scene& scene, const SelectionSettings& settings, RegionFractionsSystem& regions,
                FractionSelector& selector, GameStartScene::Parts& parts) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Selection UI", c_uiOrder);
    MakeTitle(canvas);
    UiBuilder& panel = canvas.Panel("Country Panel", UiAnchors::Bottom(c_panelHeight));
    panel.Object().AddComponent<Image>().color = c_panelColor;
    DisplayingList& rows = MakeList(panel, parts);
    auto& list = panel.Object().AddComponent<FractionsList>();
    list._fractionSystem = &regions;
    list._fullDropdownList = settings.CountryList;
    list._displayingList = &rows;
    parts.list = &list;
    parts.search = &MakeSearch(panel, rows);
    parts.startButton = &MakeStartButton(panel);
    selector._fractionsList = &list;
    selector._search = parts.search;
    selector._startButton = parts.startButton;
    // The selector is captured by reference, so it has to live as long as the button. Both are
    // objects of this scene.
    parts.startButton->_button->onClick.AddListener([&selector] { selector.SaveChanges(); });
}

}  // namespace

// Returns a factory that holds the radius by value, so it can be kept and called long after this
// function has returned. One radius sets both the tap circle and the drawn size, which keeps them
// equal.
ObjectTemplate SelectionBall(float radius) {
    return [radius](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject("Choose Ball", parent);
        auto& ball = root.AddComponent<ChooseRegion>();
        // The collider belongs to the unscaled root; on the scaled skin its radius would be
        // multiplied by that scale.
        root.AddComponent<CircleCollider2D>().radius = radius;
        // The group makes the ball draw as one unit: the orders 0 to 2 below count inside it, so
        // the eyes of one ball cannot slip between the layers of a neighbour.
        ball.BallSortingGroup = &root.AddComponent<SortingGroup>();
        ball.Zoomer = &root.AddComponent<StartBallZoom>();
        SceneObject& skin = Child(scene, root, "Skin");
        // Flags share one frame, so any flag sizes the ball until the painter dresses it.
        SkinArray::LoadCatalogue();
        // With an empty catalogue the body is null, and BallScale then falls back to the plain
        // radius.
        const SpritePtr body =
            SkinArray::AllFlags.empty() ? nullptr : SkinArray::AllFlags.front()->Flag;
        const float scale = BallScale(body, radius);
        // Eye, mouth and hat are children of the skin, so this scale reaches them too.
        skin.GetTransform().SetLocalScale({scale, scale, scale});
        // The ball only shows a look: its node never produces or fights.
        auto& node = skin.AddComponent<Node>();
        // Even disabled, the node still serves as the holder of the ball's renderers, reached
        // through ShowNode.
        node.SetEnabled(false);
        node.SetNodeAnimator(&BattleTemplates::AddBallAnimator(skin));
        node._skinSprite = &SpriteOn(skin, 0);
        node._skinSprite->sprite = body;
        node._eyeRenderer = &SpriteOn(Child(scene, skin, "Eye"), 1);
        node._mouthRenderer = &SpriteOn(Child(scene, skin, "Mouth"), 1);
        node._hatRenderer = &SpriteOn(Child(scene, skin, "Hat"), 2);
        ball.ShowNode = &node;
        return root;
    };
}

// Needs a parent: the pointer is dereferenced at once, unlike in SelectionBall, which just passes
// it on. Flag and name start empty and are left for whoever fills the row.
ObjectTemplate CountryRow() {
    return [](Scene&, SceneObject* parent) -> SceneObject& {
        UiBuilder content(*parent);
        SceneObject& root = content.Element("Country", UiAnchors::Top(c_rowHeight));
        root.AddComponent<Image>().color = c_rowColor;
        auto& row = root.AddComponent<DisplayingListItem>();
        row._button = &root.AddComponent<Button>();
        UiBuilder inside(root);
        // Highlight and tick hang on one object, so a single switch shows or hides both. It is
        // made before the flag and the name so that the highlight lies beneath them.
        UiBuilder& mark = inside.Panel("Checkmark");
        mark.Object().AddComponent<Image>().color = c_highlightColor;
        Text& tick = mark.Label("Tick", "\u2713", UiAnchors::Right(c_tickWidth), 64);
        tick.color = c_tickColor;
        row._checkMark = &mark.Object();
        Image& flag =
            inside.Image("Flag", nullptr, UiAnchors::At({0, 0.5f}, c_flagSize, {c_flagLeft, 0}));
        flag.preserveAspect = true;
        // The flag takes no taps, leaving them to the row's button.
        flag.raycastTarget = false;
        row._image = &flag;
        Text& name = inside.Label("Name", "", UiAnchors::Stretch(), 44);
        name.alignment = TextAnchor::MiddleLeft;
        name.color = c_textColor;
        // The name keeps clear of the flag and the tick: 200 + 100 = 300 units come off the width,
        // and moving the centre by (200 - 100) / 2 = 50 puts the left edge at 200 and the right
        // edge 100 short of the row's end.
        name.GetComponent<RectTransform>()->sizeDelta = {-c_nameLeft - c_tickWidth, 0};
        name.GetComponent<RectTransform>()->anchoredPosition = {(c_nameLeft - c_tickWidth) / 2, 0};
        row._text = &name;
        return root;
    };
}

// The ad observer is added after Make has returned, so the construction scope is closed by then.
// Calling Make directly gives the same scene without the observer.
void Build(Engine& engine) {
    Make(engine, SelectionSettings::Load());
    // A run started in this scene goes through the boot scene first, which makes the ad manager.
    engine.GetScene()
        .CreateObject("AdsWorkExistance")
        .AddComponent<DrovaneGames::DrovaneAds::AdsWorkExistanceObserver>();
}

Parts Make(Engine& engine, const SelectionSettings& settings) {
    Scene& scene = engine.GetScene();
    // Registered before anything is built, so the layer exists by the time the painter lifts a
    // chosen country onto it.
    engine.GetSortingLayers().Add(FractionsPainter::c_activeLayer);
    Parts parts;
    // Stays open until the return, because links are still missing while objects are made: the
    // spawner, for one, gets its selector several steps after it was added. Keep new wiring inside
    // this scope.
    Scene::ConstructionScope construction(scene);
    Camera& camera = MakeCamera(scene, settings);
    parts.camera = &camera;
    MakeSkins(scene);
    RegionFractionsSystem& regions = MakeMap(scene);
    parts.regions = &regions;
    SelectorMask& mask = MakeMask(scene, settings);
    StartBallsSpawner& spawner = MakeSpawner(scene, regions, settings);
    parts.spawner = &spawner;
    auto& selector = scene.CreateObject("Fraction Selector").AddComponent<FractionSelector>();
    selector._fractionSystem = &regions;
    selector._cameraZoom = &MakeCameraZoom(camera, settings);
    selector._ballsZoom = spawner._zoomer;
    selector._mask = &mask;
    // Closes the circle between the two: the selector already has the spawner's zoomer, and the
    // spawner now learns its selector.
    spawner._fractionSelector = &selector;
    parts.selector = &selector;
    MakeScreen(scene, settings, regions, selector, parts);
    return parts;
}

}  // namespace GameStartScene
