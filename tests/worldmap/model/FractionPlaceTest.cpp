// Where a country is shown as one place: on its mainland, not at the mean of its land with the
// overseas part pulling it out to sea.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EngineFixture.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/procedural/HandMadeMap.h"

namespace {

struct PlaceCase {
    const char* name;
    std::vector<Vector2> land;  // the country's provinces
    Vector2 want;
};

class MainlandPlace : public EngineFixture, public testing::WithParamInterface<PlaceCase> {};

TEST_P(MainlandPlace, StandsOnTheMainlandsMiddleProvince) {
    const PlaceCase& c = GetParam();
    HandMadeMap map(scene());
    Region& region = map.AddRegion("Land", c.land, 1);
    Fraction fraction;
    fraction.Provinces = region.Provinces;
    const Vector3 place = fraction.GetMainlandPosition();
    EXPECT_NEAR(place.x, c.want.x, 1e-5f);
    EXPECT_NEAR(place.y, c.want.y, 1e-5f);
}

// A mainland of five provinces in a cross around (1, 1), and overseas land far to the west.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainlandPlace,
    testing::Values(
        PlaceCase{"one_province", {{4, 2}}, {4, 2}},
        PlaceCase{"mainland_only", {{0, 1}, {1, 1}, {2, 1}, {1, 0}, {1, 2}}, {1, 1}},
        PlaceCase{"overseas_land_stays_out",
                  {{-9, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 0}, {-9.5f, 0.5f}, {1, 2}},
                  {1, 1}},
        PlaceCase{"a_far_island_listed_first", {{20, 20}, {0, 0}, {0.5f, 0}, {1, 0}}, {0.5f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainlandPlaceOfNothing, IsTheOrigin) {
    EXPECT_EQ(Fraction().GetMainlandPosition(), Vector3());
}

}  // namespace
