// The neighbour query and the helpers built on it, on hand-made maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/EngineFixture.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/procedural/HandMadeMap.h"

using Tamber::ProceduralLevels::NeiborHelper;

namespace {

struct QueryCase {
    const char* name;
    std::vector<Vector2> positions;  // the candidates in list order; the first is the target
    int sortCount, distCountRule;
    float segmentAngel, distOverride;
    std::vector<int> want;  // the neighbours by candidate index, nearest first
};

// `count` provinces around the origin, 36 degrees apart, each a little farther than the last.
std::vector<Vector2> Fan(int count) {
    std::vector<Vector2> positions{{0, 0}};
    for (int i = 0; i < count; ++i) {
        const float angle = float(i) * 36 * Mathf::Deg2Rad, distance = 1 + 0.01f * float(i);
        positions.push_back({std::cos(angle) * distance, std::sin(angle) * distance});
    }
    return positions;
}

// Five provinces at distances 1 … 1.4 in different directions, and a sixth far out at 3.
const std::vector<Vector2> c_ring{{0, 0},     {1, 0},         {0, 1.1f},      {-1.2f, 0},
                                  {0, -1.3f}, {0.99f, 0.99f}, {-2.12f, 2.12f}};

class NeighbourQuery : public EngineFixture, public testing::WithParamInterface<QueryCase> {};

TEST_P(NeighbourQuery, FindsTheNearestInEachDirection) {
    const QueryCase& c = GetParam();
    Region& chunk = HandMadeMap(scene()).AddRegion("Chunk", c.positions);
    const auto& candidates = chunk.Provinces;
    const auto found = NeiborHelper::GetProvinceNeibor(
        candidates, *candidates[0], c.sortCount, c.segmentAngel, c.distCountRule, c.distOverride);
    EXPECT_EQ(IndicesIn(found, candidates), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NeighbourQuery,
    testing::Values(
        QueryCase{"same_direction_only_the_nearer", {{0, 0}, {2, 0}, {1, 0}}, 10, 4, 20, 0, {2}},
        QueryCase{"within_segment_angel_refused", {{0, 0}, {1, 0}, {1, 0.3f}}, 10, 4, 20, 0, {1}},
        QueryCase{
            "exactly_segment_angel_accepted", {{0, 0}, {1, 0}, {0, 1.5f}}, 10, 4, 90, 0, {1, 2}},
        QueryCase{"a_hair_under_segment_angel_refused",
                  {{0, 0}, {1, 0}, {0.01f, 1.5f}},
                  10,
                  4,
                  90,
                  0,
                  {1}},
        QueryCase{"opposite_at_segment_angel_180_accepted",
                  {{0, 0}, {1, 0}, {-1.5f, 0}},
                  10,
                  4,
                  180,
                  0,
                  {1, 2}},
        // The first province on the target's spot has no direction, so every later one is
        // within 0 degrees of it.
        QueryCase{"zero_length_direction_refused_once_a_neighbour_is_in",
                  {{0, 0}, {1, 0}, {0, 0}, {0, 0}},
                  10,
                  4,
                  20,
                  0,
                  {2}},
        QueryCase{"equal_distances_keep_list_order_a",
                  {{0, 0}, {0.8f, 0.6f}, {0.6f, 0.8f}},
                  10,
                  4,
                  20,
                  0,
                  {1}},
        QueryCase{"equal_distances_keep_list_order_b",
                  {{0, 0}, {0.6f, 0.8f}, {0.8f, 0.6f}},
                  10,
                  4,
                  20,
                  0,
                  {1}},
        QueryCase{"eleventh_candidate_never_examined",
                  Fan(10),
                  10,
                  4,
                  20,
                  2,
                  {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        QueryCase{"three_candidates_radius_reaches_the_farthest",
                  {{0, 0}, {1, 0}, {0, 3}},
                  10,
                  4,
                  20,
                  0,
                  {1, 2}},
        QueryCase{"radius_reaches_the_fifth_nearest_other", c_ring, 10, 4, 20, 0, {1, 2, 3, 4, 5}},
        QueryCase{"distance_override_replaces_the_radius", c_ring, 10, 4, 20, 1.15f, {1, 2}},
        QueryCase{"sort_count_zero_finds_nothing", {{0, 0}, {1, 0}}, 0, 4, 20, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class NeighbourHelpers : public EngineFixture {
protected:
    HandMadeMap map{scene()};
};

TEST_F(NeighbourHelpers, CountsNeighboursByOwnerWithNobodyAsEnemy) {
    Region& chunk = map.AddRegion(
        "Chunk", std::vector<Spot>{{{0, 0}, 0}, {{1, 0}, 0}, {{0, 1}, 3}, {{-1, 0}, -1}});
    const auto data =
        NeiborHelper::GetNeigboursData(chunk.Provinces, *chunk.Provinces[0], 10, 20, 4, 0);
    EXPECT_EQ(IndicesIn(data.Neigbours, chunk.Provinces), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(data.FriendlyProvincesCount, 1);
    EXPECT_EQ(data.EnemyProvincesCount, 2);

    const auto none =
        NeiborHelper::GetNeigboursData(chunk.Provinces, *chunk.Provinces[0], 0, 20, 4, 0);
    EXPECT_TRUE(none.Neigbours.empty());
    EXPECT_EQ(none.FriendlyProvincesCount + none.EnemyProvincesCount, 0);
}

TEST_F(NeighbourHelpers, EmptyEntriesAreSkippedAndNeverSetTheRadius) {
    Region& chunk = map.AddRegion("Chunk", {{0, 0}, {1, 0}, {0, 1}});
    std::vector<ProvincePtr> candidates{nullptr, chunk.Provinces[0], nullptr, chunk.Provinces[1],
                                        chunk.Provinces[2]};
    const auto found =
        NeiborHelper::GetProvinceNeibor(candidates, *chunk.Provinces[0], 3, 20, 0, 0);
    // Three places examined: the target and both provinces, not an empty entry.
    EXPECT_EQ(IndicesIn(found, chunk.Provinces), (std::vector<int>{1, 2}));
}

// A frontier lists a province once per province of the fraction it borders, and never one of
// the fraction's own, not even one the list held before.
TEST_F(NeighbourHelpers, FrontierKeepsDuplicatesAndDropsTheFractionsOwn) {
    Region& chunk = map.AddRegion(
        "Chunk", std::vector<Spot>{{{0, 0}, 0}, {{1, 0}, 2}, {{0, 1}, 3}, {{2, 0}, 0}});
    const ProvincePtr& east = chunk.Provinces[1];
    const ProvincePtr& north = chunk.Provinces[2];
    Region& far = map.AddRegion("Far", std::vector<Spot>{{{9, 9}, 5}, {{9, 8}, 0}});
    std::vector<ProvincePtr> frontier{far.Provinces[0], far.Provinces[1]};

    NeiborHelper::GetProvinceNeibors(chunk.Provinces, frontier, 0);

    EXPECT_EQ(frontier, (std::vector<ProvincePtr>{far.Provinces[0], east, north, east, north}));
}

TEST_F(NeighbourHelpers, RegionThenEachNeighbourRegionInListOrder) {
    Region& home = map.AddRegion("Home", {{0, 0}, {1, 0}});
    Region& west = map.AddRegion("West", {{-1, 0}});
    Region& east = map.AddRegion("East", {{2, 0}, {3, 0}});
    home.NeiborRegions = {west, east, west};

    const auto all = NeiborHelper::GetAllProvincesFromRegionAndNeigbourRegions(home);

    EXPECT_EQ(all,
              (std::vector<ProvincePtr>{home.Provinces[0], home.Provinces[1], west.Provinces[0],
                                        east.Provinces[0], east.Provinces[1], west.Provinces[0]}));
}

// The world AI's query reads the regions' lists where they lie: it must find what the query over
// the gathered list finds, down to which of two provinces on one spot comes first.
TEST_F(NeighbourHelpers, TheQueryInReachFindsWhatTheGatheredListFinds) {
    Region& home = map.AddRegion("Home", {{0, 0}, {1, 0}, {0.5f, -0.8f}});
    Region& west = map.AddRegion("West", {{0, 1}, {-1, 0.2f}});
    Region& east = map.AddRegion("East", {{0, 1}, {2, 0}, {1.1f, 1.1f}});
    home.NeiborRegions = {east, west, east};

    const auto gathered = NeiborHelper::GetAllProvincesFromRegionAndNeigbourRegions(home);
    for (const ProvincePtr& target : gathered) {
        const auto want = NeiborHelper::GetProvinceNeibor(gathered, *target, 10, 20, 4, 0);
        EXPECT_EQ(NeiborHelper::GetProvinceNeiborInReach(home, *target, 10, 20, 4, 0), want)
            << target->Name();
    }
    const auto fromHome =
        NeiborHelper::GetProvinceNeiborInReach(home, *home.Provinces[0], 10, 20, 4, 0);
    EXPECT_NE(std::find(fromHome.begin(), fromHome.end(), east.Provinces[0]), fromHome.end())
        << "of the two provinces on one spot, the one listed first";
}

}  // namespace
