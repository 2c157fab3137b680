#include "scenes/RegionsScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "ads/AdsWorkExistanceObserver.h"
#include "battle/BattleTemplates.h"
#include "battle/GameManager.h"
#include "battle/MapGenerator.h"
#include "economy/IncomeUpgrade.h"
#include "events/NukeSystem.h"
#include "lootboxes/LootBoxOfferTrigger.h"
#include "lootboxes/Shelf.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/InnerEngineView.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/IDevice.h"
#include "platform/services/Services.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "replay/BattleRecorder.h"
#include "replay/BattleReplayer.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayViewer.h"
#include "scenes/EconomySceneParts.h"
#include "scenes/LootBoxWindows.h"
#include "scenes/MapDebugPanel.h"
#include "scenes/MapEventWindows.h"
#include "scenes/MapSettingsWindow.h"
#include "scenes/PlayerServiceWindows.h"
#include "scenes/ShellSceneParts.h"
#include "scenes/SkinMenuWindow.h"
#include "scenes/TutorialWindows.h"
#include "scenes/ZombieEventWindows.h"
#include "scenes/ZombieSceneParts.h"
#include "services/PlayerServicesSettings.h"
#include "services/PopUpsManager.h"
#include "shell/BattleSummary.h"
#include "shell/DisableIfLowLevel.h"
#include "shell/EndStageController.h"
#include "shell/EscapeCloser.h"
#include "shell/FancyLoad.h"
#include "shell/LoadSceenDisplayer.h"
#include "shell/MenuUI.h"
#include "shell/OpenOnSomeLevel.h"
#include "shell/OpenWithLevel.h"
#include "shell/PressOnDrag.h"
#include "shell/RestartScene.h"
#include "shell/ShellSettings.h"
#include "skins/SkinSystem.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/catalogue/SkinSaver.h"
#include "skins/catalogue/TerritoryPalette.h"
#include "tutorials/LockedDuringTutorials.h"
#include "tutorials/TutorialNukeWar.h"
#include "tutorials/TutorialProvinceUpgrade.h"
#include "worldmap/AIGlobalMapManager.h"
#include "worldmap/BannerSpace.h"
#include "worldmap/BotProvinceUpgrade.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CameraZoom.h"
#include "worldmap/CampaignCamera.h"
#include "worldmap/EnemyAttackPlayerGlobalManager.h"
#include "worldmap/EnemyAttackPopUp.h"
#include "worldmap/GameNotification.h"
#include "worldmap/InGameSettings.h"
#include "worldmap/MapCameraSettings.h"
#include "worldmap/MapTagInvader.h"
#include "worldmap/MinTouchArea.h"
#include "worldmap/PlayerBorderOutline.h"
#include "worldmap/PlayerMarker.h"
#include "worldmap/PlayerSkinRepaint.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/ProvinceUpgradeSystem.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionLinker.h"
#include "worldmap/RegionMapMovement.h"
#include "worldmap/RegionNode.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/SpawnerDecarativeUnitRegions.h"
#include "worldmap/WorldAiSettings.h"
#include "worldmap/WorldMapLoader.h"
#include "worldmap/WorldPart.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/WorldMapData.h"
#include "worldmap/model/WorldState.h"
#include "worldmap/procedural/LevelGenerator.h"
#include "worldmap/procedural/ProvinceNeibors.h"
#include "zombies/FortificationDrawer.h"
#include "zombies/events/SuperDefencePopUp.h"

namespace RegionsScene {
namespace {
using Tamber::Balance::GameManager;
using Tamber::ProceduralLevels::LevelGenerator;
using Tamber::ProceduralLevels::ProvinceNeibors;

// Drawing order on the map: the provinces (0), the muted map's veil, the player's border, then
// links, their signs, markers and balls.
constexpr int c_veilOrder = 1;
constexpr int c_outlineOrder = 4;
constexpr int c_linkOrder = 5;
constexpr int c_signOrder = 6;
constexpr int c_markerOrder = 7;
constexpr int c_ballOrder = 10;
// The muted map's veil: over every province of the world, pale and half see-through.
constexpr Vector2 c_mapVeilHalfSize{200, 120};
constexpr Color c_mapVeilColor{0.93f, 0.9f, 0.82f, 0.6f};
// The "NEW" badge in a button's top right corner.
constexpr Vector2 c_badgeSize{110, 50};
constexpr Vector2 c_badgeOffset{-20, 10};
constexpr Color c_badgeColor{1, 0.85f, 0.2f, 1};
// The parts of the world lie behind the map's objects, so a tap on a button or link is theirs.
constexpr float c_worldPartDepth = 1;
// Canvases: the map's controls, the end screens, the loading screen on top.
constexpr int c_mapUiOrder = 10;
constexpr int c_mapWindowOrder = 15;
constexpr int c_endScreenOrder = 20;
constexpr int c_loadingOrder = 40;
// A battle watched again covers everything, its controls on top.
constexpr int c_replayOrder = 45;
constexpr Vector2 c_replayButtonSize{420, 120};
constexpr Vector2 c_watchAgainSize{480, 120};
constexpr float c_watchAgainBelowBox = -400;
constexpr Vector2 c_zoomButtonSize{140, 140};
constexpr Vector2 c_playLabelSize{900, 120};
constexpr Vector2 c_endBoxSize{900, 600};
constexpr Vector2 c_edgeMarkerSize{90, 90};
constexpr Color c_dimColor{0, 0, 0, 0.6f};
constexpr Color c_windowColor{0.16f, 0.19f, 0.25f, 1};

SpritePtr AtlasSprite(const std::string& name) {
    return Resources::Atlas().Find(name);
}

SceneObject& Child(Scene& scene, SceneObject& parent, const char* name) {
    return scene.CreateObject(name, &parent);
}

Ref<SpriteRenderer> SpriteOn(SceneObject& object, int order, SpritePtr sprite = nullptr,
                             Color color = Color::White()) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sortingOrder = order;
    renderer.sprite = std::move(sprite);
    renderer.color = color;
    return &renderer;
}

void ScaleTo(SceneObject& object, float scale) {
    object.GetTransform().SetLocalScale({scale, scale, scale});
}

// The scale that draws a flat sprite this many world units tall.
float HeightScale(const SpritePtr& sprite, float height) {
    const float spriteHeight = sprite ? sprite->Size().y : 1.f;
    return spriteHeight > 0 ? height / spriteHeight : height;
}

ObjectTemplate Ball(std::string name, std::string spriteName, float radius) {
    return [name, spriteName, radius](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject(name, parent);
        auto& ball = root.AddComponent<RegionNode>();
        ball._nodeAnimator = &BattleTemplates::AddBallAnimator(root);
        SceneObject& skin = Child(scene, root, "Skin");
        // Ball pictures (flags, hats, faces) are drawn around a ball of radius 1.
        ScaleTo(skin, radius);
        ball._bodyRenderer = SpriteOn(skin, c_ballOrder, AtlasSprite(spriteName));
        ball._hatRenderer = SpriteOn(Child(scene, skin, "Hat"), c_ballOrder + 2);
        ball._eyeRenderer = SpriteOn(Child(scene, skin, "Eye"), c_ballOrder + 1);
        ball._mouthRenderer = SpriteOn(Child(scene, skin, "Mouth"), c_ballOrder + 1);
        return root;
    };
}

// A flat sign `height` tall standing on its object's position.
SceneObject& Sign(Scene& scene, SceneObject& parent, const char* name, const std::string& sprite,
                  float height, int order, Color color = Color::White()) {
    SceneObject& sign = Child(scene, parent, name);
    const SpritePtr picture = AtlasSprite(sprite);
    ScaleTo(sign, HeightScale(picture, height));
    SpriteOn(sign, order, picture, color);
    return sign;
}

void MakeCampaignObjects(Scene& scene, RegionFractionsSystem& campaign,
                         const CampaignSettings& settings) {
    SceneObject& gameRegions = scene.CreateObject("Game Regions");
    WorldMapLoader::Load(campaign, &gameRegions);
    campaign.VikingPack = WorldMapLoader::VikingPack();
    campaign.MainBallTemplate = KingBall(settings);
    campaign._gameRegions = &gameRegions;
    campaign._income = &campaign.GetObject().AddComponent<IncomeUpgrade>();
    campaign._popUpsManager = &scene.CreateObject("PopUps").AddComponent<PopUpsManager>();
    campaign._kingBallScale = settings.KingBallScale;
}

LinkProvTarget LinkEnd(Scene& scene, SceneObject& link, const Ref<Region>& region, int province,
                       const CampaignSettings& settings) {
    LinkProvTarget end{region, province, nullptr, nullptr};
    const ProvincePtr target = end.GetProv();
    SceneObject& signs = Child(scene, link, "End");
    if (target) signs.GetTransform().SetPosition(target->Pos());
    end.Lock = &Sign(scene, signs, "Lock", settings.LockSprite, settings.LinkSignSize, c_signOrder);
    end.Open = &Sign(scene, signs, "Open", settings.OpenSprite, settings.LinkSignSize, c_signOrder);
    return end;
}

// Every authored link: a line between its two ends, a lock or open sign on each end, tapped at
// its middle.
void MakePlayerOutline(Scene& scene, const CampaignSettings& settings) {
    auto& outline = scene.CreateObject("Player Outline").AddComponent<PlayerBorderOutline>();
    outline.Width = settings.PlayerOutlineWidth;
    outline.LineColor = settings.PlayerOutlineColor;
    outline.SortingOrder = c_outlineOrder;
}

std::vector<Ref<RegionLinker>> MakeLinks(Scene& scene, SceneObject& parent,
                                         const std::vector<Ref<Region>>& regions,
                                         const CampaignSettings& settings) {
    std::unordered_map<std::string, Ref<Region>> byName;
    for (const Ref<Region>& region : regions) byName.emplace(region->Name(), region);
    std::vector<Ref<RegionLinker>> links;
    for (const auto& data : WorldMapData::Get().RegionLinks) {
        SceneObject& object = Child(scene, parent, data.Name.c_str());
        auto& link = object.AddComponent<RegionLinker>();
        link._tapCameraSpeed = settings.LinkTapCameraSpeed;
        const ProvincePtr a = LinkProvTarget{byName[data.A.Region], data.A.Province}.GetProv();
        const ProvincePtr b = LinkProvTarget{byName[data.B.Region], data.B.Province}.GetProv();
        // The link stands at its middle before its ends are placed in the world.
        if (a && b) {
            object.GetTransform().SetPosition((a->Pos() + b->Pos()) / 2);
            auto& line = object.AddComponent<LineRenderer>();
            line.SetPositions({a->Pos(), b->Pos()});
            line.startWidth = line.endWidth = settings.LinkWidth;
            line.material.color = settings.LinkColor;
            line.sortingOrder = c_linkOrder;
        }
        link.ProvA = LinkEnd(scene, object, byName[data.A.Region], data.A.Province, settings);
        link.ProvB = LinkEnd(scene, object, byName[data.B.Region], data.B.Province, settings);
        object.AddComponent<CircleCollider2D>().radius = settings.LinkSignSize;
        links.push_back(link);
    }
    return links;
}

ProvinceNeibors& MakeAttackTargets(Scene& scene, const CampaignSettings& settings,
                                   std::vector<Ref<RegionLinker>> links) {
    auto& targets = scene.CreateObject("Attack Targets").AddComponent<ProvinceNeibors>();
    targets.ProvBase = AttackButton(settings);
    targets._flagOffset = AttackMarker(settings);
    targets.Contrast = {settings.MarkerMinContrast, settings.MarkerFallbackTints};
    targets.Linkers = std::move(links);
    return targets;
}

LevelGenerator& MakeLevelGenerator(Scene& scene, const CampaignSettings& settings) {
    auto& generator = scene.CreateObject("Level Generator").AddComponent<LevelGenerator>();
    generator._minCount = settings.AreaMinCount;
    generator._maxCount = settings.AreaMaxCount;
    return generator;
}

ScaleRegionBallsSystem& MakeScaler(Scene& scene, CameraToRegion& camera,
                                   const CampaignSettings& settings) {
    auto& scaler = scene.CreateObject("Ball Scaler").AddComponent<ScaleRegionBallsSystem>();
    scaler._hight = settings.BallsNearFarThreshold;
    scaler._camReg = &camera;
    return scaler;
}

SpawnerDecarativeUnitRegions& MakeDecorations(Scene& scene, const CampaignSettings& settings) {
    auto& spawner =
        scene.CreateObject("Decorative Balls").AddComponent<SpawnerDecarativeUnitRegions>();
    spawner._ballTemplate = DecorativeBall(settings);
    spawner._hatSkin = SkinArray::FindHat(settings.DecorativeHat);
    spawner._faceSkin = SkinArray::FindFace(settings.DecorativeFace);
    return spawner;
}

// The edge marker of an invasion: an arrow at the screen's edge pointing at the place.
ObjectTemplate InvasionEdgeMarker(const MapCameraSettings& camera) {
    return [camera](Scene&, SceneObject* parent) -> SceneObject& {
        UiBuilder panel(*parent);
        SceneObject& root = panel.Element("Invader", UiAnchors::Center(c_edgeMarkerSize));
        auto& marker = root.AddComponent<MapTagInvader>();
        camera.ApplyTo(marker);
        marker._rectTransform = root.GetComponent<RectTransform>();
        Image& arrow = UiBuilder(root).Image("Arrow", AtlasSprite("ui-arrow"));
        marker._displayObject = &arrow.GetObject();
        marker._rotator = &arrow.GetObject();
        return root;
    };
}

// The edge marker of the player's king, with the player's flag; a tap on the flag goes there.
void MakePlayerMarker(UiBuilder& mapUi, const MapCameraSettings& camera) {
    SceneObject& root = mapUi.Element("Player Marker", UiAnchors::Center(c_edgeMarkerSize));
    auto& marker = root.AddComponent<PlayerMarker>();
    camera.ApplyTo(marker);
    marker._rectTransform = root.GetComponent<RectTransform>();
    // The flag sits inside the display with the arrow: both hide while the king is on screen.
    UiBuilder markerUi(root);
    UiBuilder& display = markerUi.Panel("Display");
    Image& arrow = display.Image("Arrow", AtlasSprite("ui-arrow"));
    marker._displayObject = &display.Object();
    marker._rotator = &arrow.GetObject();
    marker._flagImage = &display.Image("Flag");
}

GameNotification& MakeNotifications(Scene& scene, UiBuilder& mapUi, ScaleRegionBallsSystem& scaler,
                                    const CampaignSettings& settings,
                                    const MapCameraSettings& camera) {
    auto& notices = scene.CreateObject("Notifications").AddComponent<GameNotification>();
    notices._mapMarkTemplate = InvasionMark(settings);
    notices._edgeMarkerTemplate = InvasionEdgeMarker(camera);
    notices.InvaderUIPanel = &mapUi.Panel("Invaders").Object();
    notices._scaleSystem = &scaler;
    return notices;
}

// The campaign's own moves of the map camera: at the start and on a capture without battle.
CampaignCamera& MakeCampaignCamera(CameraToRegion& camera, const CampaignSettings& settings) {
    auto& moves = camera.GetObject().AddComponent<CampaignCamera>();
    moves.MainCam = &camera;
    moves.ApplyDesignerValues(settings);
    return moves;
}

void MakeMapCamera(CameraToRegion& camera, ScaleRegionBallsSystem& scaler,
                   const MapCameraSettings& settings) {
    SceneObject& object = camera.GetObject();
    settings.ApplyTo(camera);
    auto& banner = object.AddComponent<BannerSpace>();
    settings.ApplyTo(banner);
    camera.CameraBanner = &banner;
    if (Camera* view = object.GetComponent<Camera>()) view->backgroundColor = settings.SeaColor;
    settings.ApplyTo(object.AddComponent<RegionMapMovement>());
    auto& zoom = object.AddComponent<CameraZoom>();
    settings.ApplyTo(zoom);
    zoom._scaleRegionBallSystem = &scaler;
}

// The see-through control over the whole map that opens it for input: a tap, a drag or the
// wheel anywhere. Its label stands low on the screen, clear of the player's ball in the middle.
SceneObject& MakePlayControl(UiBuilder& mapUi, RegionFractionsSystem& campaign) {
    Button& play = mapUi.Button("Play", "Tap to play", UiAnchors::Stretch());
    SceneObject& playObject = play.GetObject();
    playObject.GetComponent<Image>()->color = Color::Clear();
    playObject.AddComponent<PressOnDrag>();
    if (SceneObject* label = playObject.FindChild("Text"))
        UiAnchors::At({0.5f, 0.3f}, c_playLabelSize).ApplyTo(*label->GetComponent<RectTransform>());
    play.onClick.AddListener([&campaign] {
        GameStateManager::SetState(GameState::Region);
        campaign.StartMapGame();
    });
    return playObject;
}

// The zoom buttons with the home button between them, and the control that opens the map for
// taps once it is on screen.
SceneObject& MakeMapControls(UiBuilder& mapUi, CameraToRegion& camera,
                             RegionFractionsSystem& campaign, RegionsScene::Parts& parts) {
    UiBuilder& zoom = mapUi.Panel("Zoom", UiAnchors::At({1, 0}, {160, 480}, {-110, 330}));
    CameraZoom* zoomer = camera.GetComponent<CameraZoom>();
    zoom.Button("ZoomIn", "+", UiAnchors::At({0.5f, 1}, c_zoomButtonSize, {0, -80}))
        .onClick.AddListener([zoomer] { zoomer->MakeZoom(1); });
    const Ref<CampaignCamera> moves = campaign._camera;
    zoom.Button("Home", "Home", UiAnchors::At({0.5f, 0.5f}, c_zoomButtonSize))
        .onClick.AddListener([moves] {
            if (moves) moves->MoveHome();
        });
    zoom.Button("ZoomOut", "-", UiAnchors::At({0.5f, 0}, c_zoomButtonSize, {0, 80}))
        .onClick.AddListener([zoomer] { zoomer->MakeZoom(-1); });
    zoom.Object().SetActive(false);
    SceneObject& playObject = MakePlayControl(mapUi, campaign);
    // Gone once the map takes taps or a battle covers it.
    const auto hide = [&playObject] { playObject.SetActive(false); };
    parts.battle.state->ToRegion.AddListener(hide);
    parts.battle.state->ToProvince.AddListener(hide);
    parts.playButton = &playObject;
    return zoom.Object();
}

// The loading screen also shows the AI countries' turn on the way back from a battle, its bar
// following the turn and then the reload.
SceneObject& MakeLoadingScreen(Scene& scene, RegionFractionsSystem& campaign) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Loading", c_loadingOrder);
    SceneObject& loading = ShellSceneParts::MakeLoadingScreen(canvas);
    loading.GetComponent<LoadSceenDisplayer>()->_progress = [] {
        return std::max(AIGlobalMapManager::LiveTurnProgress(), FancyLoad::LoadProcent());
    };
    ShellSceneParts::FadeIn(loading);
    loading.SetActive(false);
    auto& restart = campaign.GetObject().AddComponent<RestartScene>();
    restart._loadingScreen = &loading;
    return loading;
}

// A window over the dimmed map: a full-screen panel, hidden until shown, with a box in its middle.
struct MapWindow {
    SceneObject& screen;
    UiBuilder& box;
};

MapWindow MakeWindow(UiBuilder& canvas, const char* name) {
    UiBuilder& screen = canvas.Panel(name);
    screen.Object().AddComponent<Image>().color = c_dimColor;
    ShellSceneParts::FadeIn(screen.Object());
    screen.Object().SetActive(false);
    UiBuilder& box = screen.Panel("Box", UiAnchors::Center(c_endBoxSize));
    box.Object().AddComponent<Image>().color = c_windowColor;
    return {screen.Object(), box};
}

// The line under an end screen's title telling what the battle won or lost.
void MakeSummary(const MapWindow& window, bool won, GameManager& manager,
                 const RegionFractionsSystem& campaign, const UiAnchors& at, int fontSize) {
    auto& summary = window.screen.AddComponent<BattleSummary>();
    summary._won = won;
    summary._text = &window.box.Label("Summary", "", at, fontSize);
    manager.OnBattleStartEvent.AddListener([&summary, &campaign] {
        const ProvincePtr& province = campaign.BattleProvince();
        summary.RememberStart(province ? province->Name() : std::string());
    });
}

// A sting heard once each time the screen shows.
void AddSting(SceneObject& screen, const std::string& clip) {
    auto& sting = screen.AddComponent<AudioSource>();
    sting.clip = clip;
    sting.playOnAwake = true;
}

// Under the box, the way to see the battle again before going on.
void AddWatchAgain(const MapWindow& window, ReplayViewer& replay) {
    UiBuilder screen(window.screen);
    screen
        .Button(ReplayViewer::c_watchButton, "Watch again",
                UiAnchors::Center(c_watchAgainSize, {0, c_watchAgainBelowBox}))
        .onClick.AddListener([&replay] { replay.Watch(); });
}

// The lose screen: its one button lets the AI countries move and reloads the map.
void MakeLoseScreen(UiBuilder& canvas, EndStageController& end, GameManager& manager,
                    const RegionFractionsSystem& campaign, const ShellSettings& shell,
                    ReplayViewer& replay) {
    const MapWindow window = MakeWindow(canvas, "Lose Screen");
    AddSting(window.screen, shell.LoseSound);
    window.box.Label("Title", "Defeat", UiAnchors::Center({800, 160}, {0, 170}), 96);
    MakeSummary(window, false, manager, campaign, UiAnchors::Center({800, 120}, {0, 20}), 44);
    window.box.Button("Continue", "Continue", UiAnchors::Center({480, 140}, {0, -160}))
        .onClick.AddListener([&end] { end.RestartGameWithAD(); });
    AddWatchAgain(window, replay);
    SceneObject& screen = window.screen;
    manager.OnLoseEvent.AddListener([&screen] { screen.SetActive(true); });
}

// The win screen: the reward for the conquest, plain or multiplied by an ad; taking either
// leads back to the map.
void MakeWinScreen(UiBuilder& canvas, EndStageController& end, GameManager& manager,
                   const RegionFractionsSystem& campaign, IncomeUpgrade& income,
                   const ShellSettings& shell, ReplayViewer& replay) {
    const MapWindow window = MakeWindow(canvas, "Win Screen");
    AddSting(window.screen, shell.WinSound);
    window.box.Label("Title", "Victory!", UiAnchors::Center({800, 120}, {0, 235}), 96);
    MakeSummary(window, true, manager, campaign, UiAnchors::Center({800, 50}, {0, 150}), 40);
    EconomySceneParts::MakeWinReward(window.screen, window.box, income, end);
    AddWatchAgain(window, replay);
    SceneObject& screen = window.screen;
    manager.OnWinEvent.AddListener([&screen] { screen.SetActive(true); });
}

void MakeEndScreens(Scene& scene, GameManager& manager, const RegionFractionsSystem& campaign,
                    IncomeUpgrade& income, SceneObject& turnDisplay, ReplayViewer& replay) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "End Screens", c_endScreenOrder);
    auto& end = canvas.Object().AddComponent<EndStageController>();
    end._turnDisplay = &turnDisplay;
    end._fader = &canvas.Object().AddComponent<Animator>();
    end.WorldTurn = AIGlobalMapManager::LiveBotTurnAsync;
    const ShellSettings shell = ShellSettings::Load();
    MakeWinScreen(canvas, end, manager, campaign, income, shell, replay);
    MakeLoseScreen(canvas, end, manager, campaign, shell, replay);
}

// A "NEW" badge in the corner of what the map shows for the first time on `level`.
void MakeNewBadge(SceneObject& object, const std::string& name, int level) {
    UiBuilder corner(object);
    Text& badge = corner.Label(name, "NEW", UiAnchors::At({1, 1}, c_badgeSize, c_badgeOffset), 30);
    badge.color = c_badgeColor;
    badge.GetObject().SetActive(false);
    auto& opener = object.AddComponent<OpenWithLevel>();
    opener._levelToActive = level;
    opener._objectToActivate = &badge.GetObject();
}

// The map's buttons that come with the levels, each with its badge on the level it comes. Those
// the game state switches on again are checked each time they show.
void MakeLevelGates(Parts& parts) {
    const ShellSettings shell = ShellSettings::Load();
    if (parts.events.nukeButton) {
        SceneObject& nuke = parts.events.nukeButton->GetObject();
        nuke.AddComponent<DisableIfLowLevel>()._minLevel = shell.NukeButtonFromLevel;
        MakeNewBadge(nuke, "NukeNew", shell.NukeButtonFromLevel);
    }
    if (parts.lootBoxes.shelf) {
        SceneObject& shelf = parts.lootBoxes.shelf->GetObject();
        shelf.AddComponent<DisableIfLowLevel>()._minLevel = shell.LootBoxShelfFromLevel;
        MakeNewBadge(shelf, "ShelfNew", shell.LootBoxShelfFromLevel);
    }
    if (parts.skins.openButton) {
        SceneObject& skins = parts.skins.openButton->GetObject();
        skins.AddComponent<OpenOnSomeLevel>()._openWithLevel = shell.SkinShopButtonFromLevel;
        MakeNewBadge(skins, "SkinsNew", shell.SkinShopButtonFromLevel);
    }
}

// The settings' map colouring: the countries in their full colours, or muted under a pale veil
// that leaves the links, markers and balls above it bright. The stored choice is set up here.
void MakeMapPresentations(Scene& scene, MenuUI& menu) {
    SceneObject& veil = scene.CreateObject("Muted Map");
    const Vector2 far = c_mapVeilHalfSize;
    SpriteOn(veil, c_veilOrder,
             Sprite::MakePolygon(
                 "map-veil", {{-far.x, -far.y}, {far.x, -far.y}, {far.x, far.y}, {-far.x, far.y}},
                 {0, 1, 2, 0, 2, 3}),
             c_mapVeilColor);
    menu.ColoredMap = {nullptr, &veil};
    veil.SetActive(scene.GetEngine().Prefs().GetInt(MenuUI::c_coloredMapKey) != 0);
}

// Escape closes the window on top through its own close button, as a click on it would.
void MakeEscapeCloser(Scene& scene, Button& openSettings) {
    auto& closer = scene.CreateObject("Escape").AddComponent<EscapeCloser>();
    closer._closeButtons = {"CloseUpgrades",
                            "CloseProvincePanel",
                            "ClosePassive",
                            "NoExtraMoney",
                            "CloseNewLook",
                            "SkinMenuDone",
                            "CloseDialog",
                            "ClosePack",
                            "NukeCancel",
                            "SettingsBack",
                            "CancelReset",
                            "RateUsLater",
                            ReplayViewer::c_backButton};
    closer._openSettings = &openSettings;
}

// Now and then an enemy marches on the player: the window with its three answers, and the
// chance on each visit that it is queued.
EnemyAttackPopUp& MakeEnemyAttack(Scene& scene, RegionFractionsSystem& campaign,
                                  const WorldAiSettings& ai, const CampaignSettings& settings) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Enemy Attack", c_mapWindowOrder);
    const MapWindow window = MakeWindow(canvas, "Enemy Attack Window");
    auto& popUp = window.screen.AddComponent<EnemyAttackPopUp>();
    popUp.FractionsSystem = &campaign;
    popUp._anyAttackText = "An enemy army marches on your land.";
    popUp._cameraSize = settings.CaptureZoomSize;
    popUp._cameraSpeed = settings.HomeMoveSpeed;
    window.box.Label("Title", "Enemy attack!", UiAnchors::Center({800, 120}, {0, 220}), 80);
    popUp._text =
        &window.box.Label("Text", popUp._anyAttackText, UiAnchors::Center({820, 150}, {0, 90}), 44);
    window.box
        .Button("PaidDefence", "Defend (watch an ad)", UiAnchors::Center({600, 100}, {0, -25}))
        .onClick.AddListener([&popUp] { popUp.PaidDefenceRegion(); });
    window.box.Button("ManualDefence", "Fight for it", UiAnchors::Center({600, 100}, {0, -135}))
        .onClick.AddListener([&popUp] { popUp.ManualDefenceRegion(); });
    window.box.Button("GiveUp", "Give it up", UiAnchors::Center({600, 90}, {0, -240}))
        .onClick.AddListener([&popUp] { popUp.GiveUpRegion(); });
    auto& attacks =
        scene.CreateObject("Enemy Attacks").AddComponent<EnemyAttackPlayerGlobalManager>();
    attacks.EnemyAttackPopUp = &popUp;
    attacks._chanceToShow = ai.EnemyAttackChance;
    return popUp;
}

// The AI countries' province upgrades, split between power and income as designed.
void MakeBotUpgrades(RegionFractionsSystem& campaign, const WorldAiSettings& ai) {
    SceneObject& world = campaign.GetObject();
    auto& upgrades = world.AddComponent<BotProvinceUpgrade>();
    upgrades._incomeUpgradeShare = ai.IncomeUpgradeShare;
    world.GetComponent<AIGlobalMapManager>()->_upgradeProvinces = &upgrades;
}

// The continents of the zoomed-out map, each a circle a quick tap on jumps the camera to.
void MakeWorldParts(Scene& scene, const MapCameraSettings& camera) {
    SceneObject& parts = scene.CreateObject("World Parts");
    for (const MapCameraSettings::WorldPartPlace& place : camera.WorldParts) {
        SceneObject& object = Child(scene, parts, place.Name.c_str());
        object.GetTransform().SetPosition({place.ToPart.x, place.ToPart.y, c_worldPartDepth});
        auto& part = object.AddComponent<WorldPart>();
        camera.ApplyTo(part);
        part.ToPart = {place.ToPart.x, place.ToPart.y, 0};
        object.AddComponent<CircleCollider2D>().radius = place.Radius;
    }
}

// Every battle is recorded and kept in the data folder, so it can be watched and checked again.
BattleRecorder& MakeBattleRecorder(Engine& engine, const BattleScene::Parts& battle) {
    auto& recorder =
        engine.GetScene().CreateObject("Battle Recorder").AddComponent<BattleRecorder>();
    recorder.Bind(*battle.manager, *battle.camera,
                  engine.GetServices().device->ApplicationVersion());
    recorder.OnRecorded.AddListener([&engine](const BattleRecord& record) {
        if (ReplayFile::Keep(engine.DataDir(), record).empty())
            Log::Warning("the battle's replay could not be kept");
    });
    return recorder;
}

// The battle just ended, played again over the whole screen in a battle scene of its own: its
// speed and the way back on top, a full-screen panel under them that keeps taps off the map.
ReplayViewer& MakeReplayViewer(Scene& scene, BattleRecorder& recorder,
                               const RegionFractionsSystem& campaign) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Replay", c_replayOrder);
    canvas.Object().AddComponent<InnerEngineView>();
    auto& replay = canvas.Object().AddComponent<ReplayViewer>();
    replay._recorder = &recorder;
    replay.BuildBattle = [&map = scene.GetEngine(), &campaign](Engine& engine) {
        // Dressed as the map: the countries' packs and the player's stored choice of skin.
        for (const char* key :
             {SkinSaver::c_bodyIdKey, SkinSaver::c_hatIdKey, SkinSaver::c_faceIdKey})
            engine.Prefs().SetInt(key, map.Prefs().GetInt(key));
        std::vector<SkinPackPtr> packs;
        for (const Fraction& fraction : campaign.Fractions) packs.push_back(fraction.Pack);
        return BattleScene::BuildReplay(engine, packs);
    };
    replay.Speeds = ShellSettings::Load().ReplaySpeeds;
    UiBuilder& controls = canvas.Panel("Replay Controls");
    controls.Object().AddComponent<Image>().color = Color{0, 0, 0, 0};
    controls.Label("ReplayTitle", "Replay", UiAnchors::At({0.5f, 1}, {600, 90}, {0, -200}), 56);
    Button& speed = controls.Button(ReplayViewer::c_speedButton, "",
                                    UiAnchors::At({0, 0}, c_replayButtonSize, {250, 110}));
    speed.onClick.AddListener([&replay] { replay.ToggleSpeed(); });
    replay._speedText = speed.GetObject().GetComponentInChildren<Text>();
    controls
        .Button(ReplayViewer::c_backButton, "Back",
                UiAnchors::At({1, 0}, c_replayButtonSize, {-250, 110}))
        .onClick.AddListener([&replay] { replay.Leave(); });
    Text& over = controls.Label("ReplayOver", "End of the replay",
                                UiAnchors::Center({800, 100}, {0, 0}), 64);
    replay._overLine = &over.GetObject();
    replay._controls = &controls.Object();
    controls.Object().SetActive(false);
    return replay;
}

// The box offer counts the won battles and comes when the player opens the map for taps; the
// shelf stays off the battle board.
void BindLootBoxes(const LootBoxWindows::Parts& boxes, RegionsScene::Parts& parts) {
    LootBoxOfferTrigger* trigger = boxes.trigger.Get();
    parts.battle.manager->OnWinEvent.AddListener([trigger] { trigger->CountWin(); });
    parts.battle.state->ToRegion.AddListener([trigger] { trigger->OfferIfDue(); });
    SceneObject* shelf = &boxes.shelf->GetObject();
    parts.battle.state->ToProvince.AddListener([shelf] { shelf->SetActive(false); });
    parts.battle.state->ToRegion.AddListener([shelf] { shelf->SetActive(true); });
}

// The battle board shows the battle alone: the map's own controls that show as it starts go while
// it runs, and those come back when the map takes taps again (a control its level keeps off stays
// off).
void HideMapControlsInBattle(GameStateManager& state, std::vector<Ref<SceneObject>> controls) {
    auto hidden = std::make_shared<std::vector<Ref<SceneObject>>>();
    state.ToProvince.AddListener([controls, hidden] {
        for (const Ref<SceneObject>& control : controls)
            if (control && control->ActiveSelf()) {
                control->SetActive(false);
                hidden->push_back(control);
            }
    });
    state.ToRegion.AddListener([hidden] {
        for (const Ref<SceneObject>& control : *hidden)
            if (control) control->SetActive(true);
        hidden->clear();
    });
}

// The map's music, switched off by the player's setting; battles change the clip.
void MakeMapMusic(SceneObject& cameraObject, const CampaignSettings& settings) {
    auto* music = cameraObject.GetComponent<AudioSource>();
    music->clip = settings.MapMusic;
    music->playOnAwake = true;
    cameraObject.AddComponent<InGameSettings>();
}

// The catalogue, the territory colours every province paint reads, and the painters unless the
// battle's part of the scene brought them.
void MakeSkins(Scene& scene) {
    SceneObject& skins = scene.CreateObject("Skins");
    skins.AddComponent<SkinArray>();
    TerritoryPalette::Current = &skins.AddComponent<TerritoryPalette>();
    // The fraction list and the decorative balls name their skins before the scene wakes.
    SkinArray::LoadCatalogue();
    if (scene.FindObjectOfType<SkinSystem>()) return;
    skins.AddComponent<SkinSystem>().ApplyDesignerValues();
}

// The outbreak's windows over the zombies' part; the super defence shows its fortifications.
void MakeOutbreak(Scene& scene, ScaleRegionBallsSystem& scaler, RegionMapMovement* movement,
                  Parts& parts) {
    parts.outbreak =
        ZombieEventWindows::Make({scene, scaler, movement, parts.events, *parts.zombies.handler});
    const Ref<FortificationDrawer> forts = parts.zombies.fortifications;
    parts.outbreak.superDefence->OnUpgradeBought.AddListener([forts] {
        if (forts) forts->DrawFortification();
    });
}
}  // namespace

ObjectTemplate KingBall(const CampaignSettings& settings) {
    return Ball("King Ball", settings.BallSprite, settings.KingBallRadius);
}

ObjectTemplate DecorativeBall(const CampaignSettings& settings) {
    return Ball("Decorative Ball", settings.BallSprite, settings.DecorativeBallRadius);
}

// Its tappable circle stays a finger wide on the screen however far the camera zooms out.
ObjectTemplate AttackButton(const CampaignSettings& settings) {
    return [radius = settings.AttackButtonRadius, minPixels = settings.AttackButtonMinTapPixels](
               Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject("Attack Button", parent);
        root.AddComponent<ProvinceBase>();
        root.AddComponent<CircleCollider2D>().radius = radius;
        auto& area = root.AddComponent<MinTouchArea>();
        area.Radius = radius;
        area.MinPixels = minPixels;
        return root;
    };
}

// The flag (first child), tinted by the attack targets as they place it, over a dark rim that
// shows its edge on a province of any colour.
ObjectTemplate AttackMarker(const CampaignSettings& settings) {
    return [settings](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject("Marker", parent);
        Sign(scene, root, "Flag", settings.MarkerSprite, settings.MarkerSize, c_markerOrder + 1);
        Sign(scene, root, "Rim", settings.MarkerSprite,
             settings.MarkerSize * settings.MarkerRimScale, c_markerOrder, settings.MarkerRimColor);
        return root;
    };
}

ObjectTemplate InvasionMark(const CampaignSettings& settings) {
    return [settings](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject("Invasion", parent);
        Sign(scene, root, "Mark", settings.MarkerSprite, settings.InvasionMarkSize, c_markerOrder,
             settings.InvasionColor);
        return root;
    };
}

void Build(Engine& engine) {
    Make(engine, BattleSceneSettings::Load(), CampaignSettings::Load());
    // A run started in this scene goes through the boot scene first, which makes the ad manager.
    engine.GetScene()
        .CreateObject("AdsWorkExistance")
        .AddComponent<DrovaneGames::DrovaneAds::AdsWorkExistanceObserver>();
}

// The parts are made in the order they need:
// - the battle's part first: it makes the campaign controller and the map camera the rest binds;
// - the skins before the campaign objects: the fraction list names its skins as it loads;
// - the ball scaler before the links: its listener of the map's start then runs in the start's
//   own frame, before the one-a-frame link checks, so no king shows unscaled;
// - the decorative balls after the ball scaler: they listen to the map's start as they wake,
//   after the controller (whose waking clears that event) and after the scaler.
Parts Make(Engine& engine, const BattleSceneSettings& battle, const CampaignSettings& settings) {
    Scene& scene = engine.GetScene();
    const MapCameraSettings camera = MapCameraSettings::Load();
    Parts parts;
    {
        Scene::ConstructionScope construction(scene);
        parts.battle = BattleScene::Build(engine, battle);
        BattleRecorder& recorder = MakeBattleRecorder(engine, parts.battle);
        RegionFractionsSystem& campaign = *parts.battle.regions;
        CameraToRegion& cameraMove = *parts.battle.camera->GetComponent<CameraToRegion>();
        MakeSkins(scene);
        MakeCampaignObjects(scene, campaign, settings);
        campaign._camera = &MakeCampaignCamera(cameraMove, settings);
        ScaleRegionBallsSystem& scaler = MakeScaler(scene, cameraMove, settings);
        parts.scaler = &scaler;
        MakePlayerOutline(scene, settings);
        SceneObject& links = scene.CreateObject("Links");
        campaign._shipsParent = &links;
        ProvinceNeibors& targets =
            MakeAttackTargets(scene, settings, MakeLinks(scene, links, campaign.Regions, settings));
        campaign._neiborsGenerator = &targets;
        targets.OnAttack.AddListener(
            [&campaign](const ProvincePtr& province) { campaign.CallBattle(province); });
        auto& repaint = campaign.GetObject().AddComponent<PlayerSkinRepaint>();
        repaint._neiborsGenerator = &targets;
        parts.targets = &targets;
        // The battle board shows the battle alone: the map's attack options go while it runs.
        parts.battle.manager->OnBattleStartEvent.AddListener(
            [&targets] { targets.HideAttackOptions(); });
        parts.generator = &MakeLevelGenerator(scene, settings);
        parts.decorations = &MakeDecorations(scene, settings);
        MakeMapCamera(cameraMove, scaler, camera);
        MakeMapMusic(cameraMove.GetObject(), settings);
        MakeWorldParts(scene, camera);
        const WorldAiSettings ai = WorldAiSettings::Load();
        MakeBotUpgrades(campaign, ai);
        UiBuilder mapUi = UiBuilder::MakeCanvas(scene, "Map UI", c_mapUiOrder);
        parts.notifications = &MakeNotifications(scene, mapUi, scaler, settings, camera);
        MakePlayerMarker(mapUi, camera);
        EnemyAttackPopUp& enemyAttack = MakeEnemyAttack(scene, campaign, ai, settings);
        // Made before the map's play button, which covers it until the map takes taps.
        parts.events = MapEventWindows::Make({scene,
                                              mapUi,
                                              campaign,
                                              targets,
                                              scaler,
                                              cameraMove.GetComponent<RegionMapMovement>(),
                                              *parts.battle.state,
                                              settings,
                                              {&enemyAttack}});
        campaign._zoomButton = &MakeMapControls(mapUi, cameraMove, campaign, parts);
        SceneObject& loading = MakeLoadingScreen(scene, campaign);
        MakeEndScreens(scene, *parts.battle.manager, campaign, *campaign._income, loading,
                       MakeReplayViewer(scene, recorder, campaign));
        parts.skins = SkinMenuWindow::Make(scene, [&repaint] { repaint.UpdatePlayerSkin(); });
        parts.lootBoxes = LootBoxWindows::Make(scene, *parts.skins.unlocker, *parts.skins.menu,
                                               *parts.battle.state);
        BindLootBoxes(parts.lootBoxes, parts);
        parts.economy =
            EconomySceneParts::Make(scene, {campaign, *parts.battle.manager, targets, scaler,
                                            *parts.battle.generator->StartUnits, parts.skins});
        // A strike wipes the struck land's levels, and the markers that showed them go too.
        const Ref<ProvinceUpgradeSystem> provinces = parts.economy.provinces;
        if (parts.events.nuke)
            parts.events.nuke->OnLevelsWiped.AddListener([provinces] {
                if (provinces) provinces->UpdateEnemysSkins();
            });
        parts.zombies =
            ZombieSceneParts::Make({scene, *campaign.GetObject().GetComponent<AIGlobalMapManager>(),
                                    parts.events.nuke.Get(), targets, *parts.economy.provinces,
                                    parts.events.offers.Get()});
        MakeOutbreak(scene, scaler, cameraMove.GetComponent<RegionMapMovement>(), parts);
        const MapSettingsWindow::Parts settingsWindow = MapSettingsWindow::Make(scene);
        MakeEscapeCloser(scene, *settingsWindow.openButton);
        MakeMapPresentations(scene, *settingsWindow.menu);
        MakeLevelGates(parts);
        const MapDebugPanel::Parts debug =
            MapDebugPanel::Make(scene, parts.events.shower.Get(), parts.lootBoxes.tester.Get());
        HideMapControlsInBattle(
            *parts.battle.state,
            {campaign._zoomButton, &settingsWindow.openButton->GetObject(),
             parts.skins.openButton ? &parts.skins.openButton->GetObject() : nullptr,
             debug.openButton});
        ShellSceneParts::MakeVersionLabel(mapUi);
        PlayerServiceWindows::MakeRateUs(scene, PlayerServicesSettings::Load());
        parts.tutorials = TutorialWindows::Make(
            {scene, *parts.battle.manager, targets, parts.events.nukeButton, parts.events.nuke,
             parts.economy.provinces, parts.economy.hud,
             parts.skins.openButton ? &parts.skins.openButton->GetObject() : nullptr,
             parts.economy.upgradesButton});
        // Only the power tutorial's steps follow any touch; the nuke tutorial waits for its button.
        // Escape opens the settings only through their button, so the lock covers it too.
        settingsWindow.openButton->GetObject().AddComponent<LockedDuringTutorials>()._tutorials = {
            parts.tutorials.provinceUpgrade.Get()};
    }
    return parts;
}

}  // namespace RegionsScene
