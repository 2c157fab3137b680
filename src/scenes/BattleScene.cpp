/*
 * Wires a battle into an engine's scene by creating its objects and filling in a Parts record as
 * it goes. The order counts, because later steps read what earlier ones stored there: the progress
 * bar needs the manager, and the controller's components need the camera, the AI and the skins.
 * What happens later hangs on the controller's battle-start event, whose listeners reveal the
 * level label and, on a first battle, the intro panel. A replay takes the same path, then enlarges
 * the fraction list, dresses it and runs one frame before a replayer is wrapped around the parts.
 */
#include "scenes/BattleScene.h"

#include <algorithm>

#include "battle/AIManagerComp.h"
#include "battle/AiController.h"
#include "battle/ArrowPool.h"
#include "battle/BackNeiborRegionsToGray.h"
#include "battle/BattleDump.h"
#include "battle/BattleTemplates.h"
#include "battle/BossLevelDisplayGameManager.h"
#include "battle/CameraManagerComp.h"
#include "battle/GameManager.h"
#include "battle/HideConqureTutor.h"
#include "battle/HideZoom.h"
#include "battle/MapGenerator.h"
#include "battle/MultiControlSystem.h"
#include "battle/NewLevelSystem.h"
#include "battle/Node.h"
#include "battle/PoolUnits.h"
#include "battle/ProgressBar.h"
#include "battle/ProgressBarGameManager.h"
#include "battle/SkinManagerComp.h"
#include "battle/StatsGameManger.h"
#include "battle/TutorGameManager.h"
#include "battle/TutorialArrow.h"
#include "economy/StartUnitUpgrade.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "replay/BattleReplayer.h"
#include "shell/LevelShower.h"
#include "skins/SkinSystem.h"
#include "tutorials/TutorialGameplayStarter.h"
#include "tutorials/TutorialSettings.h"
#include "worldmap/AIGlobalMapManager.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CameraZoom.h"
#include "worldmap/CampaignBattleOutcome.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/SaveProvinceSystem.h"

namespace BattleScene {

namespace {
using namespace Tamber::Balance;

constexpr float c_cameraDepth = -10;
constexpr size_t c_replayFractions = 1000;  // every fraction id the map may hand a battle
constexpr Vector2 c_barSize{900, 36};
constexpr Vector2 c_levelLabelSize{360, 70};
// Measured from the top edge of the screen, so a negative value moves the bar down.
constexpr float c_barTopOffset = -120;
// The first battle's arrow, over the nodes and units; its intro panel over the battle's HUD.
constexpr int c_tutorArrowOrder = 30;
constexpr float c_tutorArrowHeight = 0.3f;
constexpr Color c_tutorArrowColor{1, 0.84f, 0.2f, 1};
constexpr int c_introOrder = 25;
constexpr Color c_introDim{0, 0, 0, 0.55f};

// Units fight units; they fly over nodes, whose arrival is decided by distance. A fraction's own
// layer ignores itself: its units pass through each other without a contact.
void SetUpUnitLayers(Physics2D& physics, const BattleSceneSettings& settings) {
    // The shared unit layer only ignores nodes, so two units on it still touch. With
    // UnitFractionLayers at 3, the loop covers UnitLayer + 1 to UnitLayer + 3, and each of those
    // also ignores itself; pairs of different fraction layers are left alone, which keeps enemies
    // colliding.
    physics.IgnoreLayerCollision(settings.UnitLayer, settings.NodeLayer);
    for (int i = 1; i <= settings.UnitFractionLayers; ++i) {
        const int layer = settings.UnitLayer + i;
        physics.IgnoreLayerCollision(layer, settings.NodeLayer);
        physics.IgnoreLayerCollision(layer, layer);
    }
}

Camera& MakeCamera(Scene& scene, Parts& parts) {
    SceneObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition({0, 0, c_cameraDepth});
    Camera& camera = object.AddComponent<Camera>();
    object.AddComponent<AudioSource>().loop = true;
    // AttachComponents fetches this component from the camera to give it to CameraManagerComp, so
    // it has to be on the object before that step.
    object.AddComponent<CameraToRegion>();
    parts.camera = &camera;
    return camera;
}

// Returns a recipe rather than an object: each call of it makes a fresh slider under the given
// parent. The lambda captures nothing, so the bar can keep it and call it long after this function
// has returned.
ObjectTemplate SliderTemplate() {
    return [](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& object = scene.CreateObject("Slider", parent);
        UiAnchors::Stretch().ApplyTo(object.AddComponent<RectTransform>());
        Image& fill = object.AddComponent<Image>();
        // A filled image shows only part of its picture, here from one side to the other, so
        // sliders of the same stretched size can still show different shares.
        fill.type = Image::Type::Filled;
        fill.fillMethod = Image::FillMethod::Horizontal;
        return object;
    };
}

// A count-table id's colour on the bar: its painter's body colour. The table runs from -1 up to
// the largest id in the battle (the vikings' 999), so most ids past the world map's fraction list
// own no node and have no painter: they take the neutral colour.
Color BarColor(int fraction) {
    const SkinSystem* skins = SkinSystem::_instance.Get();
    if (!skins) return Color::White();
    // With 12 complects, ids -1, 0 to 11 and the viking id ask for their own painter, while 12 to
    // 998 get the neutral colour. The negative test has to stand apart from the size comparison,
    // because -1 cast to size_t becomes a huge number and would fail it.
    const bool painted = fraction < 0 || fraction == MapGenerator::c_vikingFraction ||
                         size_t(fraction) < skins->Complects.size();
    return painted ? SkinSystem::GetSkin(fraction)->BodyColor() : skins->_nuteralSkin->BodyColor();
}

// The battle's level above the board, shown from the battle's start.
void MakeLevelLabel(UiBuilder& hud, GameManager& manager) {
    Text& label = hud.Label("Battle Level", "", UiAnchors::At({0.5f, 1}, {600, 90}, {0, -55}), 60);
    label.GetObject().AddComponent<LevelShower>()._text = &label;
    SceneObject& object = label.GetObject();
    object.SetActive(false);
    // Capturing by reference is sound here because `object` is itself a reference: the listener
    // reaches the scene's object, not a local of this function. The object must still exist
    // whenever the event fires.
    manager.OnBattleStartEvent.AddListener([&object] { object.SetActive(true); });
}

// Needs parts.manager to be set already, since both the bar and the level label take it from
// there. The finished bar is stored twice, in the component that runs it and in parts for the
// caller.
void MakeProgressBar(Scene& scene, Parts& parts, ProgressBarGameManager& component) {
    UiBuilder hud = UiBuilder::MakeCanvas(scene, "Battle HUD");
    UiBuilder& bar =
        hud.Panel("Progress Bar", UiAnchors::At({0.5f, 1}, c_barSize, {0, c_barTopOffset}));
    ProgressBar& progress = bar.Object().AddComponent<ProgressBar>();
    progress._manager = parts.manager;
    progress._fractionColor = BarColor;
    progress._sliderTemplate = SliderTemplate();
    // The first slider comes from the same template the bar keeps for itself, so it cannot differ
    // from sliders made from that template later.
    progress._firstSlider =
        scene.Instantiate(progress._sliderTemplate, &bar.Object()).GetComponent<Image>();
    MakeLevelLabel(hud, *parts.manager);
    component._barObject = &bar.Object();
    component._bar = &progress;
    // Hidden only after the slider is in place and the component holds both the object and the
    // bar; nothing in this function shows it again.
    bar.Object().SetActive(false);
    parts.bar = &progress;
}

// The arrow runs along the designer's curve, its picture pointing the way, over the nodes.
TutorialArrow& MakeTutorialArrow(Scene& scene) {
    const TutorialSettings settings = TutorialSettings::Load();
    SceneObject& object = scene.CreateObject("Tutorial Arrow");
    TutorialArrow& arrow = object.AddComponent<TutorialArrow>();
    arrow.timer = settings.TutorialArrowTimer;
    // The curve is copied into the lambda because `settings` ends with this function while the
    // arrow goes on calling it.
    arrow.animationCurve = [curve = settings.TutorialArrowCurve](float t) {
        return curve.Evaluate(t);
    };
    SceneObject& picture = scene.CreateObject("Picture", &object);
    auto& renderer = picture.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::Atlas().Find("ui-arrow");
    renderer.sortingOrder = c_tutorArrowOrder;
    renderer.color = c_tutorArrowColor;
    const float height = renderer.sprite ? renderer.sprite->Size().y : 1.f;
    // Scales the picture to a fixed height whatever the sprite's size: a sprite 1.5 units high
    // gets 0.3 / 1.5 = 0.2. A missing sprite or a height of zero counts as 1, giving 0.3, so the
    // division cannot fail.
    const float scale = c_tutorArrowHeight / (height > 0 ? height : 1.f);
    picture.GetTransform().SetLocalScale({scale, scale, scale});
    object.SetActive(false);
    return arrow;
}

// The first battle opens with a word on what to do; the arrow waits under it and shows once the
// panel is tapped away. Later tries of the first level know it already.
void MakeIntroPanel(Scene& scene, GameManager& manager, TutorialArrow& arrow) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Battle Intro", c_introOrder);
    // The button stretches over the whole canvas, so a tap anywhere closes the panel; the labels
    // are built inside it and go with it when it is hidden.
    Button& panel = canvas.Button("IntroPanel", "", UiAnchors::Stretch());
    panel.GetObject().GetComponent<Image>()->color = c_introDim;
    UiBuilder inside(panel.GetObject());
    inside.Label("IntroTitle", "Conquer the world!", UiAnchors::Center({1000, 140}, {0, 260}), 84);
    inside.Label("IntroText", "Drag from your base to\nan enemy base to send your army.",
                 UiAnchors::Center({1000, 200}, {0, 60}), 52);
    inside.Label("IntroTap", "Tap to start", UiAnchors::Center({800, 100}, {0, -160}), 48);
    auto& starter = panel.GetObject().AddComponent<TutorialGameplayStarter>();
    SceneObject* arrowObject = &arrow.GetObject();
    // The arrow is captured as a copied pointer, since the variable is local, while `starter` is a
    // reference to a component on the panel. This click is what brings the arrow back after the
    // battle-start listener below has hidden it.
    panel.onClick.AddListener([&starter, arrowObject] {
        starter.Close();
        arrowObject->SetActive(true);
    });
    SceneObject* intro = &panel.GetObject();
    intro->SetActive(false);
    Engine* engine = &scene.GetEngine();
    // Runs at every battle start, not just the first. Unless the level is 0 and TUTOR_FINISH is
    // unset or false, it returns before touching either object, so the arrow keeps whatever state
    // it had.
    manager.OnBattleStartEvent.AddListener([intro, arrowObject, engine] {
        if (Level::Current() != 0 || engine->Saves().LoadBool("TUTOR_FINISH", false)) return;
        intro->SetActive(true);
        arrowObject->SetActive(false);
    });
}

// Puts the battle's helper components on the manager's own object. Expects parts to hold the
// manager, camera, AI and skins already, and adds the bar and the tutorial arrow to it.
void AttachComponents(Scene& scene, GameManager& manager, const BattleSceneSettings& settings,
                      Parts& parts) {
    SceneObject& object = manager.GetObject();
    object.AddComponent<StatsGameManger>();
    object.AddComponent<AIManagerComp>()._aiController = parts.ai;
    object.AddComponent<CameraManagerComp>()._camaeraStarter =
        parts.camera->GetComponent<CameraToRegion>();
    object.AddComponent<SkinManagerComp>()._skinSystem = parts.skins;
    auto& bar = object.AddComponent<ProgressBarGameManager>();
    bar.Enable = settings.ProgressBarEnabled;
    MakeProgressBar(scene, parts, bar);
    // Made before the two lines that use it: TutorGameManager and the intro panel must share this
    // one arrow.
    parts.tutor = &MakeTutorialArrow(scene);
    object.AddComponent<TutorGameManager>()._tutor = parts.tutor;
    MakeIntroPanel(scene, manager, *parts.tutor);
    object.AddComponent<BossLevelDisplayGameManager>();
    object.AddComponent<BackNeiborRegionsToGray>()._defColor = settings.GreyColor;
    object.AddComponent<HideConqureTutor>();
    object.AddComponent<HideZoom>().OnZoomStep.AddListener(
        [](float step) { CameraZoom::ZoomMul = step; });
}

// The scene's skin system when the caller made one already, else one of the battle's own.
SkinSystem& FindOrMakeSkins(Scene& scene, GameManager& manager) {
    // A system that is already in the scene is returned untouched: its _manager and designer
    // values stay as its maker left them, and only a new one is set up below.
    if (SkinSystem* skins = scene.FindObjectOfType<SkinSystem>()) return *skins;
    SkinSystem& skins = scene.CreateObject("Skin System").AddComponent<SkinSystem>();
    skins._manager = &manager;
    skins.ApplyDesignerValues();
    return skins;
}

void MakePools(Scene& scene, const BattleSceneSettings& settings, Parts& parts) {
    auto& pool = scene.CreateObject("Pool Units").AddComponent<PoolUnits>();
    pool._unitTemplate = BattleTemplates::Unit(settings);
    pool._unitCount = settings.UnitRingSize;
    // These two values must match the ones given to SetUpUnitLayers. If the pool used more
    // fraction layers than were prepared there, units on the extra ones would collide with nodes
    // and with their own side.
    pool._sharedLayer = settings.UnitLayer;
    pool._fractionLayers = settings.UnitFractionLayers;
    parts.pool = &pool;
    auto& arrows = scene.CreateObject("Arrow Pool").AddComponent<ArrowPool>();
    arrows._lineTemplate = BattleTemplates::Arrow(settings);
    arrows._arrowCount = settings.ArrowCount;
    parts.arrows = &arrows;
    auto& input = scene.CreateObject("Control System").AddComponent<MultiControlSystem>();
    // The mask holds the node layer alone, so units flying over a node are left out of what the
    // input looks for.
    input._nodeLayerMask = Physics2D::LayerBit(settings.NodeLayer);
    parts.input = &input;
}
}  // namespace

Parts Build(Engine& engine, const BattleSceneSettings& settings) {
    Scene& scene = engine.GetScene();
    // Held until the function returns, so components can be added first and have their fields
    // filled in afterwards, all before construction of the scene ends.
    Scene::ConstructionScope construction(scene);
    SetUpUnitLayers(engine.Physics(), settings);
    Parts parts;
    MakeCamera(scene, parts);
    parts.state = &scene.CreateObject("Game State").AddComponent<GameStateManager>();
    SceneObject& world = scene.CreateObject("Regions");
    parts.regions = &world.AddComponent<RegionFractionsSystem>();
    SaveProvinceSystem& saver = world.AddComponent<SaveProvinceSystem>();
    world.AddComponent<AIGlobalMapManager>();
    world.AddComponent<NewLevelSystem>();
    auto& startUnits = world.AddComponent<StartUnitUpgrade>();
    SceneObject& battle = scene.CreateObject("Game Manager");
    GameManager& manager = battle.AddComponent<GameManager>();
    manager._balanceData = settings.Balance;
    manager._ingamemusic = settings.BattleMusic;
    // The outcome sits on the regions' object but serves the manager, which keeps only its
    // address, so both must live equally long in the scene.
    CampaignBattleOutcome& outcome = world.AddComponent<CampaignBattleOutcome>();
    outcome._regions = parts.regions;
    manager._outcome = &outcome;
    // Linked this late because the saver is made before the manager exists. It holds a pointer to
    // the manager's own event, not a copy of it.
    saver.BattleStart = &manager.OnBattleStartEvent;
    parts.manager = &manager;
    battle.AddComponent<BattleDump>()._manager = &manager;
    MapGenerator& generator = battle.AddComponent<MapGenerator>();
    generator._nodeTemplate = BattleTemplates::Node(settings);
    // Based on the largest scale a node's body can reach rather than its plain size: a body size
    // of 0.5 with a largest scale of 2 would give 1.0.
    generator._ballRadius = settings.NodeBodySize * Node::c_bodyScaleMax;
    generator.StartUnits = &startUnits;
    generator.OnFractionInBattle.AddListener(AIGlobalMapManager::BlockFromWorldTurn);
    manager._generator = &generator;
    parts.generator = &generator;
    AiController& ai = scene.CreateObject("AI Controller").AddComponent<AiController>();
    ai._manager = &manager;
    parts.ai = &ai;
    parts.skins = &FindOrMakeSkins(scene, manager);
    // Must follow the camera, AI and skin steps, because it copies those entries of parts into the
    // components as they are at this moment.
    AttachComponents(scene, manager, settings, parts);
    MakePools(scene, settings, parts);
    return parts;
}

// The engine is the caller's and must outlive the replayer, which is handed objects living in that
// engine's scene.
std::unique_ptr<BattleReplayer> BuildReplay(Engine& engine, const std::vector<SkinPackPtr>& packs) {
    Parts parts = Build(engine, BattleSceneSettings::Load());
    std::vector<Fraction>& fractions = parts.regions->Fractions;
    // Never shrinks below the room for every id: 12 packs still leave 1000 entries, ids 0 to 999,
    // and 1200 packs would give 1200. Entries past the packs keep no pack from here.
    fractions.resize(std::max(c_replayFractions, packs.size()));
    for (size_t id = 0; id < packs.size(); ++id) fractions[id].Pack = packs[id];
    // The painters are made as the scene wakes, before the fractions had their packs.
    if (!packs.empty()) parts.skins->StartSystem();
    // Run after the packs are in and the painters remade, so that the first frame already sees the
    // dressed fractions.
    engine.Run(1);
    // The local `parts` ends here, but the replayer is given the objects it refers to, and those
    // belong to the scene.
    return std::make_unique<BattleReplayer>(engine, *parts.manager, *parts.camera, *parts.regions);
}

}  // namespace BattleScene
