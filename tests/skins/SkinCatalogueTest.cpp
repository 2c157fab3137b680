// The catalogue and what is stored about skins, through the real stores: the fresh-install
// state, worn ids wrapped into the catalogue, de-duplicated unlock lists and stale unlock ids.
#include <gtest/gtest.h>

#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "skins/SkinFixture.h"
#include "skins/catalogue/SkinSaver.h"

using SkinCatalogue = SkinFixture;

// Adding the component is enough to load the catalogue and fill the unlocked lists. The worn flag
// id reads 0 although no flag is unlocked, so wearing a flag does not imply owning it.
TEST_F(SkinCatalogue, FreshInstallUnlocksOnlyTheFirstHatAndFace) {
    scene().CreateObject("Skins").AddComponent<SkinArray>();

    ASSERT_FALSE(SkinArray::AllFlags.empty());
    EXPECT_TRUE(SkinArray::UnlockedFlags.empty());
    // The size is asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(SkinArray::UnlockedHats.size(), 1u);
    EXPECT_EQ(SkinArray::UnlockedHats[0], SkinArray::AllHats[0]);
    ASSERT_EQ(SkinArray::UnlockedFaces.size(), 1u);
    EXPECT_EQ(SkinArray::UnlockedFaces[0], SkinArray::AllFaces[0]);
    EXPECT_EQ(SkinSaver::SavedBodyId(), 0);
    EXPECT_EQ(SkinSaver::SavedHatId(), 0);
    EXPECT_EQ(SkinSaver::SavedFaceId(), 0);
    EXPECT_FALSE(SkinArray::AllHats[0]->Hat);  // the plain hat draws nothing
}

TEST_F(SkinCatalogue, OneCatalogueSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    SceneObject& first = scene().CreateObject("Skins");
    first.AddComponent<SkinArray>();
    SceneObject& second = scene().CreateObject("Skins again");
    second.AddComponent<SkinArray>();
    // The surplus object is looked for only after a frame has passed, which gives its removal time
    // to take effect.
    Frames(1);

    EXPECT_EQ(SkinArray::_instance.Get(), first.GetComponent<SkinArray>());
    EXPECT_TRUE(first.IsPersistent());
    EXPECT_EQ(scene().Find("Skins again"), nullptr);
}

// Stored ids turn into catalogue entries in stored order, and ids that match no entry are dropped:
// {5, 2, 100000} lists flags 5 and 2, and {3, -1, 0} lists hats 3 and 0. The ids must be stored
// before Init, which builds the lists from them.
TEST_F(SkinCatalogue, UnlockedListsFollowTheStoredIdsAndSkipIdsNoLongerShipped) {
    engine.Saves().SaveIntList(SkinSaver::c_flagsKey, {5, 2, 100000});
    engine.Saves().SaveIntList(SkinSaver::c_hatsKey, {3, -1, 0});

    SkinArray::Init();

    ASSERT_EQ(SkinArray::UnlockedFlags.size(), 2u);
    EXPECT_EQ(SkinArray::UnlockedFlags[0], SkinArray::AllFlags[5]);
    EXPECT_EQ(SkinArray::UnlockedFlags[1], SkinArray::AllFlags[2]);
    ASSERT_EQ(SkinArray::UnlockedHats.size(), 2u);
    EXPECT_EQ(SkinArray::UnlockedHats[0], SkinArray::AllHats[3]);
    EXPECT_EQ(SkinArray::UnlockedHats[1], SkinArray::AllHats[0]);
    EXPECT_TRUE(
        Log::Contains("Unlocked flag id 100000 is not in the catalogue", LogLevel::Warning));
    // The stored list itself is left as it was.
    EXPECT_EQ(SkinSaver::SavedBodyFlags(), (std::vector<int32_t>{5, 2, 100000}));
}

TEST_F(SkinCatalogue, SaveStoresEachIdOnceInOrderOfFirstUnlock) {
    // SavedBodyFlags returns the list itself, so this edits what Save will write. Of {7, 3, 7, 3,
    // 9} the first 7, the first 3 and the 9 remain.
    SkinSaver::SavedBodyFlags().insert(SkinSaver::SavedBodyFlags().end(), {7, 3, 7, 3, 9});
    SkinSaver::SavedBodyHats().push_back(0);
    SkinSaver::Save();
    // Dropping the lists held in memory makes the checks below read what was really stored.
    SkinSaver::Unload();

    EXPECT_EQ(engine.Saves().LoadIntList(SkinSaver::c_flagsKey), (std::vector<int32_t>{7, 3, 9}));
    EXPECT_EQ(SkinSaver::SavedBodyFlags(), (std::vector<int32_t>{7, 3, 9}));
    EXPECT_EQ(SkinSaver::SavedBodyHats(), (std::vector<int32_t>{0}));
    EXPECT_TRUE(SkinSaver::IsUnlockedFlag(3));
    EXPECT_FALSE(SkinSaver::IsUnlockedFlag(4));
}

// Here Save runs while no unlock list has been read into memory. It must not take that for an
// empty list, or the player's faces 0 and 4 would be lost.
TEST_F(SkinCatalogue, SavingBeforeAnyReadKeepsTheStoredUnlocks) {
    engine.Saves().SaveIntList(SkinSaver::c_facesKey, {0, 4});
    SkinSaver::Save();
    EXPECT_EQ(engine.Saves().LoadIntList(SkinSaver::c_facesKey), (std::vector<int32_t>{0, 4}));
}

// A worn id read back from the preference store, as a multiple of the catalogue size plus an
// offset: a stale id wraps round, a damaged negative one too.
struct WornIdCase {
    const char* name;
    // The case gives a multiple because the catalogue's size is known only once it is loaded,
    // after these cases are made.
    int catalogueMultiple;
    int offset;
    int want;  // negative: counted from the end of the catalogue
};

class WornId : public SkinFixture, public testing::WithParamInterface<WornIdCase> {};

TEST_P(WornId, ReadsIntoTheCatalogue) {
    const WornIdCase& c = GetParam();
    SkinArray::LoadCatalogue();
    const int flags = int(SkinArray::AllFlags.size());
    SkinSaver::SetSavedBodyId(c.catalogueMultiple * flags + c.offset);
    // The setter stores the id as given; it is brought into range only on reading, so a stale
    // value stays in the store.
    EXPECT_EQ(engine.Prefs().GetInt(SkinSaver::c_bodyIdKey),
              c.catalogueMultiple * flags + c.offset);
    // For the stored -1 the answer is the last flag, size - 1. A bare % would not do, since in C++
    // it keeps the sign and -1 % size is still -1. A stored size + 2 reads as 2.
    EXPECT_EQ(SkinSaver::SavedBodyId(), c.want >= 0 ? c.want : flags + c.want);
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WornId,
                         testing::Values(WornIdCase{"in_range", 0, 4, 4},
                                         WornIdCase{"size_plus_two", 1, 2, 2},
                                         WornIdCase{"exactly_size", 1, 0, 0},
                                         WornIdCase{"minus_one", 0, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });
