/*
 * Runs a battle in simulated time for the tests built on it. BuildBattle has to come first: it
 * fills `parts`, through which areas are made, nodes are reached and world positions become screen
 * points. Launch then turns an area into the manager's nodes. The finger helpers feed the engine's
 * input and step a frame after the moves and after each button change, so the scene meets them in
 * order.
 */
#include "BattleFixture.h"

#include "app/BuildInfo.h"
#include "economy/BalanceSetting.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "replay/BattleArea.h"
#include "worldmap/CameraZoom.h"
#include "worldmap/RegionFractionsSystem.h"

using Tamber::Balance::GameManager;

BattleFixture::BattleFixture() {
    // The scene's skin system dresses the nodes from the game's skin catalogue.
    if (Resources::Root() != BuildInfo::DefaultAssetsDir())
        Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    // These are statics, so a value left by one test would carry over into the next in the same
    // process.
    GameManager::FractionCount.Clear();
    BalanceSetting::EnemyProductionBalanc = 1;
    CameraZoom::ZoomMul = 1;
}

BattleSceneSettings BattleFixture::TestSettings() {
    BattleSceneSettings s;
    LevelBalanceSave quiet;
    quiet.EnemyReaction = 1000;
    quiet.EnemyGrowValue = 1;
    s.Balance.Levels = {quiet, quiet};
    s.UnitRadius = 0.15f;  // units on one line always meet
    return s;
}

void BattleFixture::BuildBattle(const BattleSceneSettings& settings) {
    parts = BattleScene::Build(engine, settings);
    // Makes indexes 0 to 999 valid; 999 is the owner id of the vikings.
    parts.regions->Fractions.resize(1000);
    Frames(1);
}

Region& BattleFixture::MakeArea(const std::vector<AreaProvince>& provinces, const char* name) {
    std::vector<RecordedProvince> area;
    for (const AreaProvince& entry : provinces)
        area.push_back({entry.position.x, entry.position.y, entry.fraction, entry.power});
    return BattleArea::Make(scene(), *parts.regions, name, area);
}

void BattleFixture::Launch(Region& area) {
    GameManager::LunchBattle(area);
    Frames(1);
}

void BattleFixture::Hold(Node& node, int count) {
    node.SetMaxUnit(count);
    node.SetUnitCount(count);
}

std::vector<Unit*> BattleFixture::ActiveUnits(int fraction) {
    std::vector<Unit*> units;
    for (Unit* unit : engine.GetScene().FindObjectsOfType<Unit>())
        if (unit->Fraction() == fraction) units.push_back(unit);
    return units;
}

Vector2 BattleFixture::Screen(Vector2 world) const {
    return parts.camera->WorldToScreenPoint(world).XY();
}

// Takes two frames: the pointer arrives with the button still up, then the button goes down at the
// same spot.
void BattleFixture::Press(Vector2 world) {
    MoveTo(world);
    const Vector2 at = Screen(world);
    engine.GetInput().FeedMouseMove(at.x, at.y);
    engine.GetInput().FeedMouseButton(0, true);
    Frames(1);
}

void BattleFixture::MoveTo(Vector2 world) {
    const Vector2 at = Screen(world);
    engine.GetInput().FeedMouseMove(at.x, at.y);
    Frames(1);
}

void BattleFixture::Release(Vector2 world) {
    MoveTo(world);
    engine.GetInput().FeedMouseButton(0, false);
    Frames(1);
}

// `path` needs at least one point. The last one of a longer path is moved to twice, by the loop
// and by Release.
void BattleFixture::Drag(const std::vector<Vector2>& path) {
    Press(path.front());
    for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i]);
    Release(path.back());
}
