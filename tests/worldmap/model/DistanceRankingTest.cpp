// The nearest-first order of candidate positions: the first places, ties in list order, broken
// positions last, whether a handful of places is asked for or most of the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "worldmap/model/DistanceRanking.h"

using Tamber::ProceduralLevels::DistanceRanking;

namespace {

// A 9 by 9 grid of points one apart, so many candidates tie in distance, with a broken position
// and an unreachable one among them.
std::vector<Vector3> TiedGrid() {
    std::vector<Vector3> positions;
    for (int y = -4; y <= 4; ++y)
        for (int x = -4; x <= 4; ++x) positions.push_back({float(x), float(y), 0});
    positions[7] = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
    const float far = std::numeric_limits<float>::infinity();
    positions[30] = {far, far, far};
    return positions;
}

// The whole list ordered the plain way, cut to `count`.
std::vector<size_t> Reference(const std::vector<Vector3>& positions, Vector3 from, size_t count) {
    std::vector<size_t> order(positions.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto distance = [&](size_t i) {
        const float d = (positions[i] - from).SqrMagnitude();
        return std::isnan(d) ? std::numeric_limits<float>::infinity() : d;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return distance(a) < distance(b); });
    order.resize(std::min(count, order.size()));
    return order;
}

struct RankCase {
    const char* name;
    Vector3 from;
    size_t count;
};

class NearestPlaces : public testing::TestWithParam<RankCase> {};

TEST_P(NearestPlaces, AreTheFrontOfTheWholeOrder) {
    const RankCase& c = GetParam();
    const std::vector<Vector3> positions = TiedGrid();
    std::vector<size_t> got;
    for (const DistanceRanking::Ranked& place :
         DistanceRanking::Nearest(positions, c.from, c.count))
        got.push_back(place.Index);
    EXPECT_EQ(got, Reference(positions, c.from, c.count));
}

INSTANTIATE_TEST_SUITE_P(Cases, NearestPlaces,
                         testing::Values(RankCase{"a_handful_from_a_grid_point", {0, 0, 0}, 6},
                                         RankCase{"a_handful_between_points", {0.5f, 0.5f, 0}, 10},
                                         RankCase{"one_place", {2, -1, 0}, 1},
                                         RankCase{"none", {0, 0, 0}, 0},
                                         RankCase{"most_of_the_list", {1, 1, 0}, 60},
                                         RankCase{"the_whole_list_broken_last", {0, 0, 0}, 81},
                                         RankCase{"more_than_there_are", {0, 0, 0}, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
