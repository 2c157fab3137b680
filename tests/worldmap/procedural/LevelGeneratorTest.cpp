// The battle area: the ellipse that grows around the attacked province, the generated region and
// its hand-over to the battle, on hand-made maps and on the real world map.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "battle/BattleFixture.h"
#include "battle/BattleSceneSettings.h"
#include "battle/MapGenerator.h"
#include "battle/Node.h"
#include "platform/assets/Resources.h"
#include "platform/core/EngineFixture.h"
#include "worldmap/WorldMapLoader.h"
#include "worldmap/model/ElipsHelp.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/procedural/HandMadeMap.h"
#include "worldmap/procedural/LevelGenerator.h"

using Tamber::Balance::GameManager;
using Tamber::ProceduralLevels::ElipsHelp;
using Tamber::ProceduralLevels::LevelGenerator;
using Tamber::ProceduralLevels::NeiborHelper;

namespace {

class AreaFixture : public EngineFixture {
protected:
    LevelGenerator& generator = scene().CreateObject("Generator").AddComponent<LevelGenerator>();
    HandMadeMap map{scene()};
};

struct AreaCase {
    const char* name;
    std::vector<Vector2> positions;  // the first is the attacked province
    int growths;                     // times the ellipse grew by half
    std::vector<int> want;           // the area by candidate index, in the order it was added
};

class BattleArea : public AreaFixture, public testing::WithParamInterface<AreaCase> {};

TEST_P(BattleArea, GrowsTheEllipseUntilMoreThanSixFit) {
    const AreaCase& c = GetParam();
    Region& chunk = map.AddRegion("Chunk", c.positions);
    const std::vector<ProvincePtr> authored = chunk.Provinces;
    std::vector<ProvincePtr> candidates = authored;

    generator.GenerateArea(candidates, authored[0]);

    EXPECT_EQ(IndicesIn(generator._levelList, authored), c.want);
    const float scale = std::pow(LevelGenerator::c_growth, float(c.growths));
    EXPECT_FLOAT_EQ(generator.MainRect.width, LevelGenerator::c_startSize.x * scale);
    EXPECT_FLOAT_EQ(generator.MainRect.height, LevelGenerator::c_startSize.y * scale);
    EXPECT_NEAR(generator.MainRect.Center().x, c.positions[0].x, 1e-5f);
    EXPECT_NEAR(generator.MainRect.Center().y, c.positions[0].y, 1e-5f);
    for (const ProvincePtr& p : authored) {
        const bool inArea = std::ranges::count(generator._levelList, p) == 1;
        EXPECT_EQ(p->ProvinceSprite->color == Color::Black(), inArea) << p->Name();
        EXPECT_TRUE(!inArea || ElipsHelp::CheckPoint(p->Pos(), generator.MainRect)) << p->Name();
    }
    for (size_t i = 1; i < candidates.size(); ++i)
        EXPECT_LE(Vector3::Distance(candidates[i - 1]->Pos(), authored[0]->Pos()),
                  Vector3::Distance(candidates[i]->Pos(), authored[0]->Pos()));
}

std::vector<Vector2> Column(int count, float step) {
    std::vector<Vector2> positions{{0, 0}};
    for (int i = 1; i <= count; ++i) positions.push_back({0, step * float(i)});
    return positions;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleArea,
    testing::Values(
        AreaCase{"dense_column_stops_at_ten", Column(15, 0.06f), 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        AreaCase{"wide_row_grows_four_times",
                 {{0, 0},
                  {0.5f, 0},
                  {-0.5f, 0},
                  {1, 0},
                  {-1, 0},
                  {1.5f, 0},
                  {-1.5f, 0},
                  {2, 0},
                  {-2, 0}},
                 4,
                 {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        // Nearer provinces to the side stay out of an ellipse that is tall rather than wide.
        AreaCase{"tall_ellipse_leaves_the_sides_out",
                 {{0, 0},
                  {0, 0.3f},
                  {0, -0.3f},
                  {0, 0.6f},
                  {0, -0.6f},
                  {0, 0.9f},
                  {0, -0.9f},
                  {0.5f, 0},
                  {-0.5f, 0},
                  {0.5f, 0.1f},
                  {-0.5f, 0.1f}},
                 0,
                 {0, 1, 2, 3, 4, 5, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AreaFixture, TooFewCandidatesGiveEveryOneOfThemAndSaySo) {
    Region& island = map.AddRegion("Island", {{0, 0}, {3, 0}, {0, 5}, {-4, -4}});
    std::vector<ProvincePtr> candidates = island.Provinces;

    generator.GenerateArea(candidates, island.Provinces[0]);

    EXPECT_EQ(IndicesIn(generator._levelList, island.Provinces), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(
        Log::Contains("The battle area around Island 0 takes every province", LogLevel::Warning));
}

TEST_F(AreaFixture, AMaximumNotAboveTheMinimumStillEnds) {
    generator._maxCount = 5;
    Region& chunk = map.AddRegion("Chunk", Column(20, 0.05f));
    std::vector<ProvincePtr> candidates = chunk.Provinces;

    generator.GenerateArea(candidates, chunk.Provinces[0]);

    EXPECT_EQ(generator._levelList.size(), 5u);
}

// The real map: every province of the world can be attacked on an area of 7 to 10 provinces
// cut from its own region and the regions around it.
class RealMapArea : public AreaFixture {
protected:
    RealMapArea() {
        const auto assets = std::filesystem::path(__FILE__)
                                .parent_path()
                                .parent_path()
                                .parent_path()
                                .parent_path() /
                            "assets";
        if (Resources::Root() != assets) Resources::SetRoot(assets);
        regions = WorldMapLoader::BuildRegions(scene());
        for (const Ref<Region>& region : regions)
            for (size_t i = 0; i < region->Provinces.size(); ++i) {
                region->Provinces[i]->ParentRegion = region;
                region->Provinces[i]->id = int(i);
            }
    }
    std::vector<Ref<Region>> regions;
};

TEST_F(RealMapArea, EveryProvinceGetsSevenToTenProvinces) {
    ASSERT_FALSE(regions.empty());
    for (const Ref<Region>& region : regions)
        for (const ProvincePtr& target : region->Provinces) {
            std::vector<ProvincePtr> candidates =
                NeiborHelper::GetAllProvincesFromRegionAndNeigbourRegions(*region);
            generator.GenerateArea(candidates, target);
            const auto& area = generator._levelList;
            ASSERT_GE(area.size(), 7u) << target->Name();
            ASSERT_LE(area.size(), 10u) << target->Name();
            ASSERT_EQ(area.front(), target);
        }
}

// However close the provinces of a small country lie, no two bases of any battle area of the
// real map overlap at the battle's zoom: their balls, at their largest with the counts drawn on
// them, stand clear of each other, so each reads and takes taps on its own.
TEST_F(RealMapArea, NoTwoBasesOfAnAreaOverlap) {
    const BattleSceneSettings looks = BattleSceneSettings::Load();
    const float ball = looks.NodeBodySize * Node::c_bodyScaleMax;
    Region& area = scene().CreateObject("Area").AddComponent<Region>();
    int crowded = 0;
    for (const Ref<Region>& region : regions)
        for (const ProvincePtr& target : region->Provinces) {
            std::vector<ProvincePtr> candidates =
                NeiborHelper::GetAllProvincesFromRegionAndNeigbourRegions(*region);
            generator.GenerateArea(candidates, target);
            area.Provinces = generator._levelList;
            const std::vector<Vector3> places = MapGenerator::BasePlaces(area, ball);
            const float reach = MapGenerator::BallReach(area, ball);
            bool moved = false;
            for (size_t i = 0; i < places.size(); ++i) {
                moved = moved || places[i] != area.Provinces[i]->Pos();
                for (size_t j = i + 1; j < places.size(); ++j)
                    ASSERT_GE((places[i] - places[j]).Magnitude(), 2 * reach * 0.999f)
                        << target->Name() << ": " << area.Provinces[i]->Name() << " and "
                        << area.Provinces[j]->Name();
            }
            crowded += moved;
        }
    // The map has crowded corners, so the spreading is really at work.
    EXPECT_GT(crowded, 0);
}

// The generated region wraps the area for the battle and leaves every province in its own region.
class AreaHandOver : public BattleFixture {
protected:
    AreaHandOver() {
        BuildBattle();
        generator = &scene().CreateObject("Generator").AddComponent<LevelGenerator>();
    }
    LevelGenerator* generator = nullptr;
    HandMadeMap map{scene()};
};

TEST_F(AreaHandOver, TheBattleStartsOnTheGeneratedRegion) {
    Region& home = map.AddRegion("Home", {{0, -0.6f}, {0.2f, -0.9f}, {-0.2f, -0.9f}}, 0);
    Region& target = map.AddRegion("Target", {{0, 0}, {0.1f, 0.3f}, {-0.1f, 0.3f}, {0, 0.6f}}, 4);
    Region& beyond = map.AddRegion("Beyond", {{3, 3}}, 5);
    HandMadeMap::Border(target, home);
    HandMadeMap::Border(target, beyond);
    const ProvincePtr attacked = target.Provinces[0];

    generator->GenerateLevel(attacked);
    Frames(1);  // the battle begins as the frame's new objects wake

    SceneObject* object = scene().Find(LevelGenerator::c_regionName);
    ASSERT_NE(object, nullptr);
    Region* area = object->GetComponent<Region>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(GameManager::CurrentRegion.Get(), area);
    EXPECT_EQ(area->Provinces, generator->_levelList);
    EXPECT_EQ(area->Provinces.size(), 7u);
    EXPECT_EQ(area->Provinces.front(), attacked);
    EXPECT_EQ(area->NeiborRegions, (std::vector<Ref<Region>>{target, home, beyond}));
    Vector3 mean;
    for (const ProvincePtr& p : area->Provinces) mean += p->Pos();
    EXPECT_NEAR((area->Position - mean / 7).Magnitude(), 0, 1e-5f);
    EXPECT_EQ(Manager().Nodes.size(), 7u);
    // What the battle changes through the area lands in the real regions.
    for (const ProvincePtr& p : area->Provinces) {
        ASSERT_TRUE(p->ParentRegion == &home || p->ParentRegion == &target) << p->Name();
        EXPECT_EQ(p->ParentRegion->Provinces[size_t(p->id)], p);
    }
}

}  // namespace
