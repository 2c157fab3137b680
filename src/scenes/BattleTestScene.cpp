/*
 * Sets up a battle without a world map, using provinces from two fixed tables. The ordinary battle
 * scene is built first, then its region system receives the fraction list and two regions made
 * here. A small starter component holds the first region and launches the battle on it after
 * waiting a frame, when the wiring is done.
 */
#include "scenes/BattleTestScene.h"

#include <cmath>
#include <vector>

#include "battle/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/BattleScene.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/WorldMapLoader.h"
#include "worldmap/model/Region.h"

namespace BattleTestScene {

namespace {
// One table row. A fraction of -1 means unowned land and 0 the player; the power goes into the
// region's save data, not the province record.
struct TestProvince {
    const char* name;
    Vector2 position;
    int fraction;
    int power;
};

// The player, two AI countries and three unowned provinces, about one world unit apart.
const std::vector<TestProvince> c_testland = {
    {"Testland West", {-1.5f, 0.6f}, 0, 0},    {"Testland Harbour", {-1.6f, -0.6f}, 0, 1},
    {"Testland Hills", {-0.4f, 1.0f}, -1, 0},  {"Testland Centre", {-0.2f, -0.1f}, 1, 2},
    {"Testland Marsh", {-0.5f, -1.2f}, -1, 1}, {"Testland East", {0.9f, 0.7f}, 1, 1},
    {"Testland Coast", {1.0f, -0.8f}, 2, 2},   {"Testland Cape", {2.0f, 0.0f}, -1, 3},
};
const std::vector<TestProvince> c_greyland = {
    {"Greyland North", {0.2f, 2.2f}, 2, 0},
    {"Greyland South", {0.3f, -2.3f}, 1, 0},
};
constexpr float c_provinceRadius = 0.62f;
constexpr int c_provinceCorners = 6;
constexpr float c_regionDepth = 1;  // the map lies behind the nodes

// Makes a hexagon as a fan around its centre, which is vertex 0, with the corners as vertices 1 to
// 6.
SpritePtr ProvinceShape() {
    std::vector<Vector2> corners{{0, 0}};
    std::vector<uint32_t> triangles;
    for (int i = 0; i < c_provinceCorners; ++i) {
        // Corners sit at 30, 90, up to 330 degrees, so one points straight up; the first lies at
        // about (0.54, 0.31).
        const float a = Mathf::Deg2Rad * (30.f + 60.f * float(i));
        corners.push_back({c_provinceRadius * std::cos(a), c_provinceRadius * std::sin(a)});
        // The remainder closes the fan: for i = 5 the triangle is 0, 6, 1, where plain i + 2 would
        // name a vertex 7 that does not exist.
        triangles.insert(triangles.end(),
                         {0u, uint32_t(i + 1), uint32_t((i + 1) % c_provinceCorners + 1)});
    }
    return Sprite::MakePolygon("test-province", std::move(corners), std::move(triangles));
}

Region& MakeRegion(Scene& scene, const char* name, const std::vector<TestProvince>& entries) {
    SceneObject& object = scene.CreateObject(name);
    Region& region = object.AddComponent<Region>();
    const SpritePtr shape = ProvinceShape();
    for (const TestProvince& entry : entries) {
        SceneObject& province = scene.CreateObject(entry.name, &object);
        province.GetTransform().SetPosition({entry.position.x, entry.position.y, c_regionDepth});
        auto& sprite = province.AddComponent<SpriteRenderer>();
        sprite.sprite = shape;
        sprite.outlined = true;
        auto record = std::make_shared<Province>();
        record->ProvinceObject = &province;
        record->ProvinceSprite = &sprite;
        record->Fraction = entry.fraction;
        record->ParentRegion = &region;
        // Read before the push below, so the id equals the province's index. ProvPower grows in
        // the same step, which keeps one index valid for both lists.
        record->id = int(region.Provinces.size());
        region.Provinces.push_back(record);
        region.SaveData.ProvPower.push_back(entry.power);
    }
    // Income and zombie defence get a zero for each province, so these lists are as long as the
    // power list.
    region.SaveData.ProvIncome.assign(entries.size(), 0);
    region.SaveData.ProvinceZombieDeffence.assign(entries.size(), 0);
    region.FixPosition();
    return region;
}

// Launches the battle on its area one frame after the scene started.
class BattleTestStarter final : public Component {
public:
    Ref<Region> area;

    void Start() override { StartRoutine(LaunchNextFrame()); }

private:
    Routine LaunchNextFrame() {
        co_await Wait::Frame();
        // The region is held by a Ref and checked again after the wait; if it has gone by then, no
        // battle is launched.
        if (area) Tamber::Balance::GameManager::LunchBattle(*area);
    }
};
}  // namespace

void Build(Engine& engine) {
    const BattleScene::Parts parts = BattleScene::Build(engine, BattleSceneSettings::Load());
    Scene& scene = engine.GetScene();
    // BattleScene::Build has closed its own construction scope by now, so the regions and the
    // starter need a new one. It also lets `area` be set after the starter is added.
    Scene::ConstructionScope construction(scene);
    // The world map's own fraction list, so the AI countries wear their packs.
    parts.regions->Fractions = WorldMapLoader::MakeFractions();
    Region& testland = MakeRegion(scene, "Testland", c_testland);
    Region& greyland = MakeRegion(scene, "Greyland", c_greyland);
    // Like the campaign's battle areas, the test area is no region's neighbour: the greying walk
    // out from it never comes back to it.
    testland.NeiborRegions.push_back(&greyland);
    parts.regions->Regions = {&testland, &greyland};
    scene.CreateObject("Battle Test Starter").AddComponent<BattleTestStarter>().area = &testland;
}

}  // namespace BattleTestScene
