// Which countries border each other when a campaign starts, and which eye sees two of them alike.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/TerritoryColourCheck.h"

namespace {

using json = nlohmann::json;
using Pairs = std::vector<std::pair<int, int>>;

json Region(const std::string& name, std::vector<int> owners, std::vector<std::string> neighbours) {
    json provinces = json::array();
    for (int owner : owners) provinces.push_back({{"Fraction", owner}});
    return {{"Name", name}, {"NeiborRegions", neighbours}, {"Provinces", provinces}};
}

// A region shared by 1 and 2 beside one of 3; 4 lies apart; the player (0) and the unowned (-1)
// are not countries of the map.
TEST(TerritoryColourCheck, NeighboursShareARegionOrABorder) {
    const json map = {
        {"Regions",
         {Region("A", {1, 2, 2, 0}, {"B"}), Region("B", {3, -1}, {"A"}), Region("C", {4}, {})}}};
    EXPECT_EQ(TerritoryColourCheck::NeighbourFractions(map), (Pairs{{1, 2}, {1, 3}, {2, 3}}));
}

TEST(TerritoryColourCheck, PairingNamesTheEyeThatSeesThemAlike) {
    const std::vector<std::optional<Color>> colours{std::nullopt, Color{0.8f, 0.3f, 0.2f},
                                                    Color{0.55f, 0.5f, 0.2f}, std::nullopt};
    const auto pairings =
        TerritoryColourCheck::Pairings({{1, 2}, {2, 3}}, colours, ColourDifference::AllVisions);
    ASSERT_EQ(pairings.size(), 1u) << "a fraction without a colour is left out";
    EXPECT_EQ(pairings[0].Eye, Vision::Deuteranopia);
    EXPECT_LT(pairings[0].Difference, 3);
}

}  // namespace
