// The console's "zombies FRACTION REGION": a wrong fraction or no region is refused at once; a
// right one, once the map is up, gives the whole region to the zombies, starts the outbreak and
// loads the map again, which finds it all stored.
#include <gtest/gtest.h>

#include "ZombieFixture.h"
#include "platform/services/Services.h"
#include "zombies/ZombieConsoleCommands.h"

namespace {

class ZombieConsoleTest : public ZombieFixture {
protected:
    ZombieConsoleTest() {
        engine.Scenes().Register("Map", 0, [](Engine&) {});
        engine.Scenes().LoadScene("Map");
        Frames(1);
        Reload();
        scene().CreateObject("Console").AddComponent<ZombieConsoleCommands>();
    }

    DebugConsole& console() { return engine.GetServices().console; }

    // The map's start, as the campaign fires it.
    void MapStarts() {
        ai->StartRoutine(RegionFractionsSystem::OnRegionsStart.Invoke());
        Frames(3);
    }
};

class RefusedSpread : public ZombieConsoleTest, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedSpread, FailsAndChangesNothing) {
    AddRegion("Land", {{{0, 0}, c_country}});
    StartCampaign();
    EXPECT_FALSE(console().Run(GetParam()));
    MapStarts();
    EXPECT_FALSE(ZombieFractionsHandler::ZombieIsSpawned());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedSpread,
                         testing::Values("zombies", "zombies 12 Land", "zombies 67",
                                         "zombies Land"));

TEST_F(ZombieConsoleTest, SpreadGivesTheRegionToTheZombiesAndTheReloadFindsIt) {
    AddRegion("Land", {{{0, 0}, c_country}, {{1, 0}, c_player}, {{2, 0}, -1}});
    AddRegion("Far Land", {{{9, 0}, c_player}});
    StartCampaign();
    ASSERT_TRUE(console().Run("zombies 68 Land"));
    MapStarts();
    EXPECT_TRUE(ZombieFractionsHandler::ZombieIsSpawned());
    Reload();
    for (const ProvincePtr& province : RegionAt(0).Provinces)
        EXPECT_EQ(province->Fraction, c_plague);
    EXPECT_EQ(RegionAt(1).Provinces[0]->Fraction, c_player);
    EXPECT_EQ(Frac(c_plague).ProvinceWithKing, RegionAt(0).Provinces[0]);
}

}  // namespace
