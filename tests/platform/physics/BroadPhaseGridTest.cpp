// The broad phase finds the same pairs, in the same order, whether it sorts the boxes into cells
// or tests every pair: crowds of small boxes, a few large ones, broken boxes and groups that
// ignore each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "platform/physics/BroadPhaseGrid.h"

namespace {

using Method = BroadPhaseGrid::Method;

struct World {
    std::vector<Bounds2D> boxes;
    std::vector<uint8_t> groups;
    BroadPhaseGrid::GroupMatrix paired{};
};

// `count` boxes over a field that crowds them; every tenth is large, one is broken and one is in
// no group. Groups 0 and 1 touch each other but not themselves, group 2 touches everything.
World Crowd(size_t count) {
    World world;
    world.paired[0] = 0b110;
    world.paired[1] = 0b101;
    world.paired[2] = 0b111;
    std::mt19937 random(7);
    const float field = 0.3f * float(count) + 1;
    std::uniform_real_distribution<float> at(0, field), size(0.05f, 0.4f);
    for (size_t i = 0; i < count; ++i) {
        const float x = at(random), y = at(random), s = size(random) * (i % 10 == 9 ? 40 : 1);
        world.boxes.push_back({{x, y}, {x + s, y + s}});
        world.groups.push_back(uint8_t(i % 3));
    }
    if (count > 4) {
        world.boxes[3].max.x = std::numeric_limits<float>::quiet_NaN();
        world.groups[4] = BroadPhaseGrid::NoGroup;
    }
    return world;
}

std::vector<BroadPhaseGrid::Pair> PairsBy(Method method, const World& world) {
    BroadPhaseGrid grid;
    grid.method = method;
    std::vector<BroadPhaseGrid::Pair> pairs;
    grid.FindPairs(world.boxes, world.groups, world.paired, pairs);
    return pairs;
}

class BroadPhaseMethods : public testing::TestWithParam<size_t> {};

TEST_P(BroadPhaseMethods, FindTheSamePairsInTheSameOrder) {
    const World world = Crowd(GetParam());
    const auto everyPair = PairsBy(Method::AllPairs, world);
    EXPECT_TRUE(std::ranges::is_sorted(everyPair)) << "by first index, then by second";
    EXPECT_EQ(PairsBy(Method::Grid, world), everyPair);
    EXPECT_EQ(PairsBy(Method::ByCount, world), everyPair);
    if (GetParam() >= 40) EXPECT_FALSE(everyPair.empty()) << "the crowd must touch somewhere";
}

INSTANTIATE_TEST_SUITE_P(Counts, BroadPhaseMethods,
                         testing::Values(size_t(0), size_t(2), size_t(40),
                                         BroadPhaseGrid::AllPairsUpTo,
                                         BroadPhaseGrid::AllPairsUpTo + 1, size_t(500)));

}  // namespace
