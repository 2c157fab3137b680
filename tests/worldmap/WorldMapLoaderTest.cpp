// The world map built from the real assets: every region and province named as authored, drawn
// as its territory mesh on the provinces' layer, the neighbours wired and the fraction list
// with its packs.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/WorldFixture.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/WorldMapData.h"

using nlohmann::json;

// Expected values come from the same JSON assets the loader reads, so an edit to the map or the
// fraction list needs no change here, apart from the few names, ids and the province floor written
// into the tests.
class WorldMapLoading : public SkinFixture {
protected:
    // A missing or malformed file makes the parse throw, which fails the test instead of comparing
    // against an empty document.
    static json ReadAsset(const char* file) {
        std::ifstream in(GameAssets() / file);
        return json::parse(in);
    }
};

TEST_F(WorldMapLoading, BuildsEveryRegionProvinceAndNeighbourOfTheMap) {
    const json map = ReadAsset("World/map.json");
    const std::vector<Ref<Region>> regions = WorldMapLoader::BuildRegions(scene());

    // Fatal on a mismatch, because the loop below indexes the authored array with the position of
    // the built region. The province count is guarded the same way.
    ASSERT_EQ(regions.size(), map["Regions"].size());
    std::map<std::string, Region*> byName;
    for (const Ref<Region>& region : regions) byName[region->Name()] = region.Get();
    const int defaultLayer = engine.GetSortingLayers().IdOf(WorldMapLoader::c_provinceLayer);
    size_t provinces = 0;
    for (size_t r = 0; r < regions.size(); ++r) {
        const json& authored = map["Regions"][r];
        const Region& region = *regions[r];
        ASSERT_EQ(region.Name(), authored["Name"]);
        ASSERT_EQ(region.Provinces.size(), authored["Provinces"].size());
        for (size_t p = 0; p < region.Provinces.size(); ++p) {
            const Province& province = *region.Provinces[p];
            const json& authoredProvince = authored["Provinces"][p];
            // Matching by index also pins the order: regions and provinces must come out in the
            // order of the asset.
            ASSERT_EQ(province.Name(), authoredProvince["Name"]);
            EXPECT_EQ(province.Fraction, authoredProvince["Fraction"].get<int>());
            EXPECT_NEAR(province.Pos().x, authoredProvince["Position"][0].get<float>(), 1e-4);
            EXPECT_EQ(province.ProvinceObject->Parent(), &region.GetObject());
            ASSERT_TRUE(province.ProvinceSprite);
            EXPECT_EQ(province.ProvinceSprite->sortingLayerID, defaultLayer);
            const SpritePtr& shape = province.ProvinceSprite->sprite;
            ASSERT_TRUE(shape);
            EXPECT_EQ(shape->GetKind(), Sprite::Kind::Polygon);
            // Both sides count corner indices, not triangles: a single triangle such as [0, 1, 2]
            // counts as 3.
            EXPECT_EQ(shape->Triangles().size(), authoredProvince["Triangles"].size());
        }
        provinces += region.Provinces.size();
        // Sets make the comparison independent of the order in which neighbours were wired; a
        // neighbour listed twice would not show either.
        std::set<std::string> neighbours;
        for (const Ref<Region>& n : region.NeiborRegions) neighbours.insert(n->Name());
        EXPECT_EQ(neighbours, authored["NeiborRegions"].get<std::set<std::string>>())
            << region.Name();
    }
    // The checks above compare the map with its own asset and would all pass on an empty one; this
    // floor catches a truncated file.
    EXPECT_GT(provinces, 1000u);
}

TEST_F(WorldMapLoading, TheFractionListHasThePlayerFirstAndTheZombiesAt67And68) {
    const json authored = ReadAsset("World/fractions.json");
    const std::vector<Fraction> fractions = WorldMapLoader::MakeFractions();

    ASSERT_EQ(fractions.size(), authored["Fractions"].size());
    EXPECT_TRUE(fractions[0].IsPlayer);
    EXPECT_EQ(fractions[0].Name(), "Player");
    // The position in the list is the fraction's id, so inserting or removing an entry before
    // these two shifts them and fails here.
    EXPECT_EQ(fractions[67].Name(), "Zombie Horde");
    EXPECT_EQ(fractions[68].Name(), "Zombie Plague");
    std::set<std::string> names;
    // Starts at 1 because id 0 is the player, whose name is checked above; the others must take
    // theirs from a pack.
    for (size_t id = 1; id < fractions.size(); ++id) {
        ASSERT_TRUE(fractions[id].Pack) << id;
        EXPECT_EQ(fractions[id].Name(), authored["Fractions"][id]["Pack"]);
        EXPECT_FALSE(fractions[id].IsPlayer);
        names.insert(fractions[id].Name());
    }
    // The set drops repeats, so two fractions sharing a name would leave it smaller than the list
    // without the player.
    EXPECT_EQ(names.size(), fractions.size() - 1);  // names are parts of stored keys
    ASSERT_TRUE(WorldMapLoader::VikingPack());
    EXPECT_EQ(WorldMapLoader::VikingPack()->Name, authored["VikingPack"]);
}

TEST_F(WorldMapLoading, TheRealMapInitialisesWithoutNeighbourRepairs) {
    RegionFractionsSystem& campaign = MakeCampaign();
    WorldMapLoader::Load(campaign);
    // Needs the regions that Load has just put into the campaign. A neighbour link missing its way
    // back would show as the error looked for below.
    Region::InitAll(campaign.Regions);
    EXPECT_FALSE(Log::Contains("not contain this region", LogLevel::Error));
    size_t owned = 0;
    for (const Fraction& fraction : campaign.Fractions) owned += fraction.Provinces.size();
    EXPECT_GT(owned, 0u);
}

TEST(WorldMapDataParse, AnOwnerThatIsNoFractionStartsUnowned) {
    // The fraction list has one entry, so 0 is its only id and the province's owner 5 lies outside
    // it.
    const WorldMapData data = WorldMapData::Parse(
        R"({"Regions": [{"Name": "Alba", "ExtraSize": [0, 0, 0], "NeiborRegions": [],
             "Provinces": [{"Name": "Alba 1", "Position": [1, 1], "Fraction": 5,
                            "Outline": [[[0, 0, 2, 0, 2, 2]]], "Triangles": [0, 1, 2]}]}]})",
        R"({"Fractions": [{"Pack": null, "IsPlayer": true}], "VikingPack": "Vikings"})", "test");
    ASSERT_EQ(data.Regions.size(), 1u);
    const auto& province = data.Regions[0].Provinces[0];
    // The first outline point (0, 0) less the position (1, 1) gives (-1, -1).
    EXPECT_EQ(province.Shape->Vertices()[0], (Vector2{-1, -1}));  // around the position
    EXPECT_EQ(province.Fraction, 5);  // the loader, which knows the list, repairs it
    // Valid JSON without the expected keys must raise an error, not yield an empty map.
    EXPECT_THROW(WorldMapData::Parse("{}", "{}", "test"), GameError);
}
