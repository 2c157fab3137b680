// The neighbour query through a region's gathered candidates must find, province by province,
// what the query over the freshly gathered list finds: on the real world map, and on small maps
// whose lists change after a query or hold an empty entry.
#include <gtest/gtest.h>

#include "platform/core/EngineFixture.h"
#include "skins/SkinFixture.h"
#include "worldmap/WorldMapLoader.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/procedural/HandMadeMap.h"

using Tamber::ProceduralLevels::NeiborHelper;

namespace {

// The query as it was before the candidates were kept: every list gathered anew, every
// candidate ranked.
std::vector<ProvincePtr> Gathered(const Region& region, const Province& target) {
    return NeiborHelper::GetProvinceNeibor(
        NeiborHelper::GetAllProvincesFromRegionAndNeigbourRegions(region), target,
        NeiborHelper::c_sortCount, NeiborHelper::c_segmentAngel, NeiborHelper::c_distCountRule, 0);
}

std::vector<ProvincePtr> InReach(const Region& region, const Province& target) {
    return NeiborHelper::GetProvinceNeiborInReach(region, target, NeiborHelper::c_sortCount,
                                                  NeiborHelper::c_segmentAngel,
                                                  NeiborHelper::c_distCountRule, 0);
}

void ExpectEveryProvinceAsGathered(const Region& region) {
    for (const ProvincePtr& target : region.Provinces)
        if (target)
            ASSERT_EQ(InReach(region, *target), Gathered(region, *target))
                << region.Name() << ": " << target->Name();
}

class WorldNeighbourQuery : public SkinFixture {};

TEST_F(WorldNeighbourQuery, EveryProvinceOfTheMapFindsWhatTheGatheredListFinds) {
    const std::vector<Ref<Region>> regions = WorldMapLoader::BuildRegions(scene());
    ASSERT_FALSE(regions.empty());
    for (const Ref<Region>& region : regions) {
        for (size_t i = 0; i < region->Provinces.size(); ++i) {
            region->Provinces[i]->ParentRegion = region;
            region->Provinces[i]->id = int(i);
        }
        ExpectEveryProvinceAsGathered(*region);
    }
}

class KeptCandidates : public EngineFixture {
protected:
    HandMadeMap map{scene()};
};

TEST_F(KeptCandidates, FollowTheListsWhenTheyChangeAfterAQuery) {
    Region& home = map.AddRegion("Home", {{0, 0}, {1, 0}, {0.5f, -0.8f}});
    Region& west = map.AddRegion("West", {{-1, 0.2f}, {-2, 0}});
    Region& east = map.AddRegion("East", {{2, 0}, {1.1f, 1.1f}});
    home.NeiborRegions = {west};
    ExpectEveryProvinceAsGathered(home);

    home.NeiborRegions.push_back(east);
    ExpectEveryProvinceAsGathered(home);
    map.AddRegion("Spare", {{0, 0.3f}});  // a province object more on the scene, none in reach
    west.Provinces.erase(west.Provinces.begin());
    ExpectEveryProvinceAsGathered(home);
    home.NeiborRegions = {east, west, east};
    ExpectEveryProvinceAsGathered(home);
}

// An empty entry lies out of reach: the query ranks it after every province and never takes it.
TEST_F(KeptCandidates, AnEmptyEntryNeverBecomesANeighbour) {
    Region& home = map.AddRegion("Home", {{0, 0}, {1, 0}, {0, 1}});
    Region& west = map.AddRegion("West", {{-1, 0}});
    west.Provinces.push_back(nullptr);
    home.NeiborRegions = {west};
    ExpectEveryProvinceAsGathered(home);
}

// Provinces on the lines between cells and on one spot: the ties keep their list order.
TEST_F(KeptCandidates, TiesOnACrowdedGridKeepTheListOrder) {
    std::vector<Vector2> lattice;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) lattice.push_back({float(x) * 0.5f, float(y) * 0.5f});
    Region& home = map.AddRegion("Home", lattice);
    Region& twin = map.AddRegion("Twin", lattice);
    HandMadeMap::Border(home, twin);
    ExpectEveryProvinceAsGathered(home);
    ExpectEveryProvinceAsGathered(twin);
}

}  // namespace
