// A region's stored record through the real save store: the record a first start writes, the
// replay of owner changes and the repair of damaged counters, the one-pair-per-province rule,
// the neutral reset, the neighbour repair and the coalesced write of a whole map's load.
#include <gtest/gtest.h>

#include "platform/store/SaveStore.h"
#include "worldmap/RegionBase.h"
#include "worldmap/WorldFixture.h"
#include "worldmap/model/Fraction.h"

using nlohmann::json;
using RegionRecord = WorldFixture;

// Drives a region through its load, owner changes and saves, comparing the provinces in memory
// with the record in the save store. Loading replays the stored owner changes over the authored
// owners and sets the counters right, so tests that start from a stored record write it before the
// load. Ordinary owner changes stay in memory until the region is saved, and a test that wants to
// see them come back saves, reloads and loads the region again. The region is then fetched anew by
// its index.
TEST_F(RegionRecord, AFirstStartShowsTheAuthoredOwnersAndStoresAFreshRecord) {
    Region& region = AddRegion("Alba", {3, -1, 3});
    region.Init();

    EXPECT_EQ(region.Provinces[0]->Fraction, 3);
    EXPECT_EQ(region.Provinces[1]->Fraction, -1);
    // Provinces 0 and 2 belong to fraction 3; the province with owner -1 is not in its list.
    EXPECT_EQ(campaign->Fractions[3].Provinces.size(), 2u);
    EXPECT_EQ(region.Provinces[2]->ParentRegion.Get(), &region);
    EXPECT_EQ(region.Provinces[2]->id, 2);
    const json stored = StoredRecord("Alba");
    EXPECT_EQ(stored["ProvChanges"], json::array());
    EXPECT_EQ(stored["ProvPower"], json({0, 0, 0}));
    EXPECT_EQ(stored["ProvIncome"], json({0, 0, 0}));
    EXPECT_EQ(stored["ProvinceZombieDeffence"], json({0, 0, 0}));
    EXPECT_EQ(stored["IsDirty"], false);
}

// The region has three provinces and the counter lists hold 2, 4 and 0 entries. A list of the
// wrong length is zeroed as a whole, even the entries that would fit a province. The owner changes
// name their province themselves, so their number does not have to match.
TEST_F(RegionRecord, CountersOfTheWrongLengthAreZeroedAndOwnerChangesSurvive) {
    AddRegion("Alba", {3, 3, 3});
    StoreRecord("Alba", {{"ProvChanges", {{{"PovinceID", 1}, {"FractionId", 5}}}},
                         {"ProvPower", {4, 4}},
                         {"ProvIncome", {1, 2, 3, 4}},
                         {"ProvinceZombieDeffence", json::array()},
                         {"IsDirty", false}});
    Region& region = RegionAt(0);
    region.Init();

    EXPECT_EQ(region.Provinces[1]->Fraction, 5);
    for (const ProvincePtr& province : region.Provinces) {
        EXPECT_EQ(province->PowerLevel(), 0);
        EXPECT_EQ(province->IncomeLevel(), 0);
        EXPECT_EQ(province->ZombieDefenceTurns(), 0);
    }
    EXPECT_EQ(StoredRecord("Alba")["ProvPower"], json({0, 0, 0}));
    EXPECT_EQ(StoredRecord("Alba")["ProvChanges"].size(), 1u);
}

// Owner 100000 is past the last fraction and -4 is below -1, so both provinces end up with nobody,
// not with their authored owner 3. The pair for province 7 fits no province in a region of two.
// All three pairs stay in the record.
TEST_F(RegionRecord, DamagedOwnersAndProvincesInTheRecordAreIgnoredWithAWarning) {
    AddRegion("Alba", {3, 3});
    StoreRecord("Alba", {{"ProvChanges",
                          {{{"PovinceID", 0}, {"FractionId", 100000}},
                           {{"PovinceID", 7}, {"FractionId", 2}},
                           {{"PovinceID", 1}, {"FractionId", -4}}}}});
    Region& region = RegionAt(0);
    region.Init();

    EXPECT_EQ(region.Provinces[0]->Fraction, -1);
    EXPECT_EQ(region.Provinces[1]->Fraction, -1);
    EXPECT_TRUE(Log::Contains("stores fraction 100000 for province 0", LogLevel::Warning));
    EXPECT_TRUE(Log::Contains("stores a change for province 7", LogLevel::Warning));
    // A record without counters (an older save) keeps its changes and gets its counters.
    EXPECT_EQ(StoredRecord("Alba")["ProvChanges"].size(), 3u);
    EXPECT_EQ(StoredRecord("Alba")["ProvPower"], json({0, 0}));
}

struct LevelCase {
    const char* name;
    int stored;
    int reads;
};

class StoredLevel : public WorldFixture, public testing::WithParamInterface<LevelCase> {};

// The second entry of 0 gives each list the region's length of two; a shorter list would be zeroed
// and the clamp never reached. Power and income turn 7 into 5 and -2 into 0.
TEST_P(StoredLevel, ReadsClampedToZeroToFive) {
    AddRegion("Alba", {3, 3});
    StoreRecord("Alba", {{"ProvPower", {GetParam().stored, 0}},
                         {"ProvIncome", {GetParam().stored, 0}},
                         {"ProvinceZombieDeffence", {GetParam().stored, 0}}});
    RegionAt(0).Init();
    const Province& province = *RegionAt(0).Provinces[0];
    EXPECT_EQ(province.PowerLevel(), GetParam().reads);
    EXPECT_EQ(province.IncomeLevel(), GetParam().reads);
    EXPECT_EQ(province.ZombieDefenceTurns(), GetParam().stored);  // read unchanged
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredLevel,
                         testing::Values(LevelCase{"seven", 7, 5}, LevelCase{"minus_two", -2, 0},
                                         LevelCase{"three", 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit is applied on reading, not on writing: 6 is kept in the record and reads as 5. The
// dirty mark stays off, unlike after an owner change.
TEST_F(RegionRecord, WritingALevelStoresItUnclampedWithoutMarkingTheRecord) {
    Region& region = AddRegion("Alba", {3, 3});
    region.Init();
    region.Provinces[1]->SetPowerLevel(6);
    EXPECT_EQ(region.SaveData.ProvPower[1], 6);
    EXPECT_EQ(region.Provinces[1]->PowerLevel(), 5);
    EXPECT_FALSE(region.SaveData.IsDirty);
}

// The calls give 2 to 4, 0 to 6 and 2 to 5. The third rewrites the owner in the first pair, so the
// list ends as 2 with 5, then 0 with 6, in the order the provinces were first given.
TEST_F(RegionRecord, AProvinceGivenTwiceKeepsOnePairAtItsFirstPlace) {
    Region& region = AddRegion("Alba", {3, 3, 3});
    region.Init();
    region.SaveChanges(2, 4);
    region.SaveChanges(*region.Provinces[0], 6);
    region.SaveChanges(2, 5);

    ASSERT_EQ(region.SaveData.ProvChanges.size(), 2u);
    EXPECT_EQ(region.SaveData.ProvChanges[0].PovinceID, 2);
    EXPECT_EQ(region.SaveData.ProvChanges[0].FractionId, 5);
    EXPECT_EQ(region.SaveData.ProvChanges[1].PovinceID, 0);
    EXPECT_TRUE(region.SaveData.IsDirty);
    EXPECT_EQ(region.Provinces[2]->Fraction, 5);
    // The fraction's own list is updated along with the province, which is added at its end.
    EXPECT_EQ(campaign->Fractions[5].Provinces.back(), region.Provinces[2]);
    // Nothing is written until the map is saved.
    EXPECT_EQ(StoredRecord("Alba")["ProvChanges"], json::array());

    region.Save();
    // After the reload the owners can come only from the saved record, and the load has to replay
    // them.
    Reload();
    RegionAt(0).Init();
    EXPECT_EQ(RegionAt(0).Provinces[2]->Fraction, 5);
    EXPECT_EQ(RegionAt(0).Provinces[0]->Fraction, 6);
}

// The number of fractions is the first index past the end, and province 3 does not exist in a
// region of one. Owner -1 is valid in a stored record but refused here, since the call needs a
// real fraction to give to. A refused call leaves neither a pair nor a new owner behind.
TEST_F(RegionRecord, GivingToAnUnknownFractionOrProvinceIsRefused) {
    Region& region = AddRegion("Alba", {3});
    region.Init();
    region.SaveChanges(0, -1);
    region.SaveChanges(0, int(campaign->Fractions.size()));
    region.SaveChanges(3, 2);
    EXPECT_TRUE(region.SaveData.ProvChanges.empty());
    EXPECT_EQ(region.Provinces[0]->Fraction, 3);
    EXPECT_TRUE(Log::Contains("No fraction -1", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("has no province 3", LogLevel::Error));
}

// Unlike an owner change, which waits for a save, the reset reaches the store without one. The
// sprite starts black so that the white paint can be seen to come from the reset.
TEST_F(RegionRecord, TheNeutralResetOfTheFirstProvinceIsWrittenAtOnce) {
    Region& region = AddRegion("Alba", {3, 3});
    Region& other = AddRegion("Bria", {2});
    region.Init();
    other.Init();
    region.Provinces[0]->ProvinceSprite->color = Color::Black();

    region.SaveProvNuteral(*region.Provinces[0]);
    region.ResetProv(*other.Provinces[0]);  // not this region's: nothing

    EXPECT_EQ(region.Provinces[0]->ProvinceSprite->color, Color::White());
    EXPECT_EQ(region.Provinces[0]->Fraction, 3);  // memory follows at the next load
    EXPECT_EQ(StoredRecord("Alba")["ProvChanges"], json({{{"PovinceID", 0}, {"FractionId", -1}}}));
    Reload();
    RegionAt(0).Init();
    EXPECT_EQ(RegionAt(0).Provinces[0]->Fraction, -1);
    // The neighbour keeps its authored owner: the reset stored a pair for province 0 alone.
    EXPECT_EQ(RegionAt(0).Provinces[1]->Fraction, 3);
}

TEST_F(RegionRecord, TheRegionsTappableObjectLearnsItsRegion) {
    Region& region = AddRegion("Alba", {3});
    auto& tappable = scene().CreateObject("Alba ball").AddComponent<RegionBase>();
    // The link has to be set before the load, because it is the load that hands the region to the
    // tappable object.
    region.NodeBase = &tappable;
    region.Init();
    EXPECT_EQ(tappable.NodeRegion.Get(), &region);
}

// Only Alba lists the other region. Loading Alba alone adds the missing link to Bria's list, so a
// load can change a region other than its own.
TEST_F(RegionRecord, AOneSidedNeighbourIsRepairedAndReported) {
    Region& alba = AddRegion("Alba", {3});
    Region& bria = AddRegion("Bria", {2});
    alba.NeiborRegions.push_back(&bria);
    alba.Init();
    ASSERT_EQ(bria.NeiborRegions.size(), 1u);
    EXPECT_EQ(bria.NeiborRegions[0].Get(), &alba);
    EXPECT_TRUE(Log::Contains("Neibor Bria not contain this region Alba", LogLevel::Error));
}

TEST_F(RegionRecord, ProvincesTakeTheirOwnersTerritoryColour) {
    Region& region = AddRegion("Alba", {3, -1});
    // Black is neither of the expected colours, so the white of the province without an owner must
    // have been painted by the load.
    region.Provinces[1]->ProvinceSprite->color = Color::Black();
    region.Init();
    EXPECT_EQ(region.Provinces[0]->ProvinceSprite->color,
              campaign->Fractions[3].Pack->BodyPackSkin->FractionColor);
    EXPECT_EQ(region.Provinces[1]->ProvinceSprite->color, Color::White());
    EXPECT_EQ(region.Provinces[0]->ToString(),
              "Alba 0: under fraction - " + campaign->Fractions[3].Name());
}

TEST_F(RegionRecord, LoadingTheWholeMapWritesTheSaveFileOnce) {
    for (int i = 0; i < 20; ++i) AddRegion("Region " + std::to_string(i), {3, 4});
    // Taken after the regions are added, so that only writes made by the load are counted.
    const int64_t before = engine.Saves().FileWrites();
    Region::InitAll(campaign->Regions);
    EXPECT_EQ(engine.Saves().FileWrites(), before + 1);
    // The last region's record is in the store too, so the single write did not leave out the end
    // of the list.
    EXPECT_EQ(StoredRecord("Region 19")["ProvPower"], json({0, 0}));
}

// Damage is dropped at the smallest level that holds it. Of the owner changes only the first is
// valid: 3.9e19 is too large for a 64-bit integer, "four" is text, and the last entry is no pair
// at all. Province 2 therefore keeps its authored owner 3.
TEST_F(RegionRecord, ADamagedFieldIsDroppedAndTheValidOwnerChangesKept) {
    AddRegion("Alba", {3, 3, 3});
    StoreRecord("Alba", {{"ProvChanges",
                          {{{"PovinceID", 1}, {"FractionId", 5}},
                           {{"PovinceID", 3.9e19}, {"FractionId", 2}},
                           {{"PovinceID", 2}, {"FractionId", "four"}},
                           "not a pair"}},
                         {"ProvPower", "lots"},
                         {"ProvIncome", {1, 2.5, 3}},
                         {"IsDirty", 3}});
    Region& region = RegionAt(0);
    region.Init();

    EXPECT_EQ(region.Provinces[1]->Fraction, 5);
    EXPECT_EQ(region.Provinces[2]->Fraction, 3);
    EXPECT_EQ(region.Provinces[0]->IncomeLevel(), 1);
    EXPECT_EQ(region.Provinces[1]->IncomeLevel(), 0);  // the damaged counter reads as the start
    EXPECT_EQ(region.Provinces[2]->IncomeLevel(), 3);
    EXPECT_TRUE(Log::Contains("dropped it and kept the rest", LogLevel::Warning));
    const json stored = StoredRecord("Alba");
    EXPECT_EQ(stored["ProvChanges"], json({{{"PovinceID", 1}, {"FractionId", 5}}}));
    // The bad counter 2.5 becomes 0 in its place and is not removed. Removing it would move the 3
    // to province 1 and leave the list one short.
    EXPECT_EQ(stored["ProvIncome"], json({1, 0, 3}));
}

// The stored pairs are 0 with 4, 1 with 6 and 0 with 5. The load merges the two for province 0
// into one that stands at the first one's place with the last one's owner, which gives 0 with 5,
// then 1 with 6.
TEST_F(RegionRecord, RepeatedPairsOfAnOlderRecordKeepTheLastOwnerThroughLaterChanges) {
    AddRegion("Alba", {3, 3});
    StoreRecord("Alba", {{"ProvChanges",
                          {{{"PovinceID", 0}, {"FractionId", 4}},
                           {{"PovinceID", 1}, {"FractionId", 6}},
                           {{"PovinceID", 0}, {"FractionId", 5}}}}});
    RegionAt(0).Init();
    EXPECT_EQ(RegionAt(0).Provinces[0]->Fraction, 5);
    EXPECT_EQ(StoredRecord("Alba")["ProvChanges"],
              json({{{"PovinceID", 0}, {"FractionId", 5}}, {{"PovinceID", 1}, {"FractionId", 6}}}));
    // The merged record is stored with its layout number by the load itself, without a save.
    EXPECT_EQ(StoredRecord("Alba")["Layout"], 2);

    // The conquest updates the one pair left, so it survives the next load.
    RegionAt(0).SaveChanges(0, 7);
    RegionAt(0).Save();
    Reload();
    RegionAt(0).Init();
    EXPECT_EQ(RegionAt(0).Provinces[0]->Fraction, 7);
    // The store now holds one pair per province, so the second load has no repeats to merge.
    EXPECT_FALSE(Log::Contains("several owner changes", LogLevel::Warning));
}
