// Unlocking: one place stores, lists, reports and announces every new skin; skins already owned,
// unknown ids and full catalogues change nothing but the wear request; the locked-skin draws.
#include <gtest/gtest.h>

#include <array>

#include "skins/FlagContainer.h"
#include "skins/UnlockFixture.h"

// Runs the unlocker that the fixture has started and checks where an unlock leaves its traces: the
// stored ids, the catalogue's unlocked lists, the reports in the analytics file and the static
// announcement event. Ids are stored apart from the listed skins, so a new flag is looked for in
// both. Wearing is a separate effect of OpenFlag, whose return value says only whether the flag
// was new. Unlocks made as preparation send reports too, so a test that needs a clean count takes
// it after them.
class Unlocking : public UnlockFixture {};

TEST_F(Unlocking, NewFlagIsStoredListedReportedAndAnnounced) {
    int announced = 0;
    // The listener refers to a local counter; the fixture's destructor clears this static event.
    SkinUnlocker::OnNewSkinUnlocked.AddListener([&] { ++announced; });
    EXPECT_TRUE(unlocker->OpenFlag(7, false));
    EXPECT_EQ(SkinSaver::SavedBodyFlags(), std::vector<int32_t>{7});
    EXPECT_EQ(engine.Saves().LoadIntList(SkinSaver::c_flagsKey, {}), std::vector<int32_t>{7});
    ASSERT_EQ(SkinUnlocker::UnlockedFlags(), 1);
    EXPECT_EQ(SkinArray::UnlockedFlags[0], SkinArray::AllFlags[7]);
    EXPECT_EQ(announced, 1);
    const auto reports = SkinUnlocks();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (nlohmann::json{{"skin_type", "flag"},
                                          {"skin_name", "new_flag"},
                                          {"skin_rarity", "common"},
                                          {"unlock_type", "random_currency"}}));
}

TEST_F(Unlocking, WearRequestHoldsEvenWhenEveryFlagIsOwned) {
    UnlockAllFlagsBut({});
    // Counted after the preparation, which has itself reported the flags it unlocked.
    const auto reportsBefore = SkinUnlocks().size();
    int announced = 0;
    SkinUnlocker::OnNewSkinUnlocked.AddListener([&] { ++announced; });
    // False means that nothing new was unlocked, yet the request to wear flag 5 is still carried
    // out.
    EXPECT_FALSE(unlocker->OpenFlag(5, true));
    EXPECT_EQ(SkinSaver::SavedBodyId(), 5);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(SkinUnlocks().size(), reportsBefore);
}

TEST_F(Unlocking, DefaultHatIsOwnedOnAFreshInstall) {
    EXPECT_FALSE(unlocker->OpenHat(0));
    EXPECT_EQ(SkinUnlocker::UnlockedHats(), 1);
    EXPECT_TRUE(unlocker->OpenFace(2));
    EXPECT_EQ(SkinUnlocks().back().at("skin_type"), "face");
}

TEST_F(Unlocking, IdsOutsideTheCatalogueAreRefusedWithoutWearing) {
    const int flags = int(SkinArray::AllFlags.size());
    // These are the nearest ids outside the valid range, one below the first and one above the
    // last.
    for (int id : {-1, flags}) {
        EXPECT_FALSE(unlocker->OpenFlag(id, true)) << id;
        EXPECT_FALSE(unlocker->OpenHat(id == -1 ? -1 : int(SkinArray::AllHats.size())));
    }
    // Asks for the key rather than the id, because SavedBodyId reads 0 both when nothing is stored
    // and when flag 0 is worn.
    EXPECT_FALSE(engine.Prefs().HasKey(SkinSaver::c_bodyIdKey));
    EXPECT_EQ(SkinUnlocker::UnlockedFlags(), 0);
    EXPECT_TRUE(SkinUnlocks().empty());
}

TEST_F(Unlocking, AllFlagsAtOnceKeepTheWornFlag) {
    unlocker->OpenFlag(3, true);
    unlocker->OpenFlag(9, false);
    unlocker->OpenAllFlags();
    EXPECT_EQ(SkinSaver::SavedBodyId(), 3);
    EXPECT_EQ(SkinUnlocker::UnlockedFlags(), int(SkinArray::AllFlags.size()));
    // Two reports come from the single unlocks and size - 2 from the bulk one, so no flag is
    // reported twice.
    EXPECT_EQ(SkinUnlocks().size(), SkinArray::AllFlags.size());
}

TEST_F(Unlocking, LockedFlagDrawFillsOnlyAsManyEntriesAsAreLocked) {
    UnlockAllFlagsBut({4, 11});
    // -7 is no catalogue id, so an entry that still holds it was not written. With two flags
    // locked, the third entry must keep it.
    std::array<int, 3> ids{-7, -7, -7};
    unlocker->GetLockedFlag(ids);
    // The draw is random, so either order is right, but the same flag must not come twice.
    EXPECT_TRUE((ids[0] == 4 && ids[1] == 11) || (ids[0] == 11 && ids[1] == 4));
    EXPECT_EQ(ids[2], -7);
}

TEST_F(Unlocking, LockedHatAndFaceDrawsNameLockedIdsOrNone) {
    for (int i = 0; i < 20; ++i) {
        const int hat = unlocker->GetLockedHat();
        // Hat 0 is owned from the start, so a locked hat has an id of at least 1.
        EXPECT_GT(hat, 0);
        EXPECT_LT(hat, int(SkinArray::AllHats.size()));
    }
    for (int id = 1; id < int(SkinArray::AllFaces.size()); ++id) unlocker->OpenFace(id);
    // -1 stands for nothing left to draw, so callers must test for it before using the id.
    EXPECT_EQ(unlocker->GetLockedFace(), -1);
    // With every face owned, the random unlock can only ever add hats.
    const int hatsBefore = SkinUnlocker::UnlockedHats();
    for (int i = 0; i < 10; ++i) unlocker->OpenRnadom();
    EXPECT_EQ(SkinUnlocker::UnlockedFaces(), int(SkinArray::AllFaces.size()));
    // The outcome is random, so the test claims no exact number of hats, only that none is lost.
    EXPECT_GE(SkinUnlocker::UnlockedHats(), hatsBefore);
}

TEST_F(Unlocking, AnUnlockerWithoutItsAnalyticsHookReportsTheFault) {
    // This object has no AppMetricSkinTrack beside the unlocker, unlike the fixture's, and the
    // fault is reported in the log once a frame has run.
    scene().CreateObject("Bare").AddComponent<SkinUnlocker>();
    Frames(1);
    EXPECT_TRUE(Log::Contains("Skin analytic is null", LogLevel::Error));
}

TEST_F(Unlocking, FlagContainerRefusesBodiesOutsideTheCatalogue) {
    auto& flags = scene().CreateObject("Flags").AddComponent<FlagContainer>();
    flags._unlocker = unlocker;
    // Where the unlocker answers a bad id with false, the container throws, and nothing is
    // unlocked by then.
    EXPECT_THROW(flags.UnlockBody(int(SkinArray::AllFlags.size())), GameError);
    EXPECT_THROW(flags.UnlockBody(-1), GameError);
    EXPECT_EQ(SkinUnlocker::UnlockedFlags(), 0);
    flags.UnlockBody(2);
    EXPECT_TRUE(SkinSaver::IsUnlockedFlag(2));
}
