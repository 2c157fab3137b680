// When the map is written: every dirty record in one write of the save file, at the start of a
// battle and when the game quits, and nothing for clean records.
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempFolder.h"
#include "worldmap/WorldFixture.h"
#include "worldmap/model/SaveProvinceSystem.h"

using nlohmann::json;

// Three regions, of which Alba and Cora are edited and Bria is left alone, so a save has both
// dirty and clean records to tell apart.
class MapSaving : public WorldFixture {
protected:
    MapSaving() {
        for (const char* name : {"Alba", "Bria", "Cora"}) AddRegion(name, {3, 4});
        Region::InitAll(campaign->Regions);
        RegionAt(0).SaveChanges(1, 2);
        RegionAt(2).SaveChanges(0, 2);
    }
};

TEST_F(MapSaving, SaveWritesTheDirtyRecordsOnly) {
    const int64_t before = engine.Saves().FileWrites();
    SaveProvinceSystem::Save();
    // Two records are dirty, yet the counter may rise by one only; a file write per record would
    // give before + 2.
    EXPECT_EQ(engine.Saves().FileWrites(), before + 1);
    // The stored value is an array with one object per changed province, here province 1 now held
    // by fraction 2. The key's spelling, "PovinceID", is part of the stored format and must match
    // exactly.
    EXPECT_EQ(StoredRecord("Alba")["ProvChanges"], json({{{"PovinceID", 1}, {"FractionId", 2}}}));
    EXPECT_EQ(StoredRecord("Cora")["ProvChanges"].size(), 1u);
    EXPECT_FALSE(RegionAt(0).SaveData.IsDirty);
    EXPECT_FALSE(RegionAt(2).SaveData.IsDirty);
}

TEST_F(MapSaving, TheStartOfABattleWritesTheMap) {
    auto& manager = scene().CreateObject("Battle").AddComponent<Tamber::Balance::GameManager>();
    scene().CreateObject("Saver").AddComponent<SaveProvinceSystem>().BattleStart =
        &manager.OnBattleStartEvent;
    // BattleStart is assigned only after AddComponent returns, so a frame runs with the pointer
    // set before the event is raised.
    Frames(1);
    manager.OnBattleStartEvent.Invoke();
    EXPECT_EQ(StoredRecord("Alba")["ProvChanges"].size(), 1u);
}

TEST(MapSavingOnQuit, WritesEveryDirtyRecordToTheFileAndLogsTheRunningTime) {
    // Declared outside the engine's block so that the folder outlives the engine and the file can
    // still be reopened below.
    TempFolder data;
    {
        EngineOptions options;
        options.dataDir = data.Path();
        Engine engine(options);
        // Drops earlier messages, so the running time found later can only come from this engine.
        Log::Clear();
        auto& campaign =
            engine.GetScene().CreateObject("Campaign").AddComponent<RegionFractionsSystem>();
        // Four entries make the fraction ids 2 and 3 used below valid indices.
        campaign.Fractions.resize(4);
        for (const char* name : {"Alba", "Bria"}) {
            SceneObject& object = engine.GetScene().CreateObject(name);
            Region& region = object.AddComponent<Region>();
            auto province = std::make_shared<Province>();
            province->ProvinceObject =
                &engine.GetScene().CreateObject(std::string(name) + " 0", &object);
            region.Provinces.push_back(province);
            campaign.Regions.push_back(&region);
        }
        // BattleStart stays unset here, which leaves quitting as the trigger under test.
        engine.GetScene().CreateObject("Saver").AddComponent<SaveProvinceSystem>();
        Region::InitAll(campaign.Regions);
        campaign.Regions[0]->SaveChanges(0, 3);
        campaign.Regions[1]->SaveChanges(0, 2);
        engine.RunSeconds(1.5);
        engine.Shutdown();
        EXPECT_TRUE(Log::Contains("Application ending after 1.5"));
    }
    // A new store on the same path has to read the file, so the checks don't rely on anything the
    // first engine held in memory.
    SaveStore reopened(data / SaveStore::DefaultFileName);
    json alba, bria;
    ASSERT_TRUE(reopened.LoadJson("Alba_REGION_SAVE_DATA", alba));
    ASSERT_TRUE(reopened.LoadJson("Bria_REGION_SAVE_DATA", bria));
    EXPECT_EQ(alba["ProvChanges"], json({{{"PovinceID", 0}, {"FractionId", 3}}}));
    EXPECT_EQ(bria["ProvChanges"], json({{{"PovinceID", 0}, {"FractionId", 2}}}));
}
