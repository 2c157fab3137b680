// What a box gives and whether another may be offered: the draw among the box's locked skins,
// the places left empty, the room check against the real catalogue, and the default handler's
// tiers.
#include <gtest/gtest.h>

#include <map>

#include "lootboxes/DefaultRewardsHandler.h"
#include "lootboxes/LootBoxFixture.h"
#include "lootboxes/LootBoxManager.h"
#include "platform/store/SaveStore.h"
#include "skins/SkinVisualizer.h"
#include "skins/catalogue/SkinSaver.h"

namespace {

class LootBoxManagerTest : public LootBoxFixture {
protected:
    LootBoxManagerTest() { MakeUnlocker(); }

    LootBoxManager& MakeManager(const LootBox& kind) {
        auto lib = std::make_shared<LootBoxesLib>();
        lib->_boxes.push_back(kind);
        auto& made = scene().CreateObject("Manager").AddComponent<LootBoxManager>();
        made._skinUnlocker = unlocker;
        made._allLootboxes = lib;
        made._shelf = shelf;
        manager = &made;
        return made;
    }

    // Three reward icons, each a place of its own with a hat, eye, mouth and flag picture.
    void MakeIcons() {
        for (int i = 0; i < 3; ++i) {
            SceneObject& place = scene().CreateObject("Icon");
            auto& icon = place.AddComponent<SkinVisualizer>();
            UiBuilder parts(place);
            icon._hatIcon = &parts.Image("Hat");
            icon._eyeIcon = &parts.Image("Eye");
            icon._mouthIcon = &parts.Image("Mouth");
            icon._flagIcon = &parts.Image("Flag");
            manager->_rewardVisualizers.push_back(&icon);
        }
    }

    // A kind holding the catalogue's hats, faces and flags from id 1 on (0 being the defaults).
    static LootBox Kind(int hats, int faces, int flags) {
        LootBox kind;
        kind.Name = c_kind;
        for (int i = 1; i <= hats; ++i) kind.HatSkins.push_back(SkinArray::AllHats[size_t(i)]);
        for (int i = 1; i <= faces; ++i) kind.FaceSkins.push_back(SkinArray::AllFaces[size_t(i)]);
        for (int i = 0; i < flags; ++i) kind.BodySkins.push_back(SkinArray::AllFlags[size_t(i)]);
        return kind;
    }

    void Open() { manager->ClaimReward(Box(0), nullptr); }

    // Takes the unlocks of hats and faces from `hats` and `faces` on back, as before an opening.
    static void LockAgain(int hats, int faces) {
        SkinArray::UnlockedHats.resize(size_t(hats));
        SkinSaver::SavedBodyHats().resize(size_t(hats));
        SkinArray::UnlockedFaces.resize(size_t(faces));
        SkinSaver::SavedBodyFaces().resize(size_t(faces));
    }

    static int Warnings(const std::string& text) {
        int n = 0;
        for (const LogLine& line : Log::Lines())
            if (line.level == LogLevel::Warning && line.text == text) ++n;
        return n;
    }

    LootBoxManager* manager = nullptr;
};

// A box of 4 hats and 3 faces with 2 of the hats and 1 face owned: each opening gives three of
// the four locked ones, so the one left out names the set, each a quarter of the time.
TEST_F(LootBoxManagerTest, GivesEverySetOfThreeOfTheFourLockedSkinsEquallyOften) {
    MakeManager(Kind(4, 3, 0));
    unlocker->OpenHat(1);
    unlocker->OpenHat(2);
    unlocker->OpenFace(1);
    const int hats = SkinUnlocker::UnlockedHats(), faces = SkinUnlocker::UnlockedFaces();
    const std::vector<std::string> locked = {
        SkinArray::AllHats[3]->Name, SkinArray::AllHats[4]->Name, SkinArray::AllFaces[2]->Name,
        SkinArray::AllFaces[3]->Name};
    constexpr int c_openings = 300;
    std::map<std::string, int> leftOut;
    SaveStore::Batch batch(engine.Saves());
    for (int i = 0; i < c_openings; ++i) {
        Open();
        ASSERT_EQ(SkinUnlocker::UnlockedHats() + SkinUnlocker::UnlockedFaces(), hats + faces + 3);
        for (const std::string& name : locked)
            if (!std::ranges::any_of(SkinArray::UnlockedHats,
                                     [&](auto& h) { return h->Name == name; }) &&
                !std::ranges::any_of(SkinArray::UnlockedFaces,
                                     [&](auto& f) { return f->Name == name; }))
                ++leftOut[name];
        LockAgain(hats, faces);
    }
    ASSERT_EQ(leftOut.size(), 4u);
    for (const auto& [name, count] : leftOut) EXPECT_NEAR(count, c_openings / 4, 30) << name;
}

TEST_F(LootBoxManagerTest, WithOneLockedSkinLeftOnlyTheFirstPlaceIsFilled) {
    MakeManager(Kind(4, 3, 0));
    MakeIcons();
    for (int id = 1; id <= 4; ++id) unlocker->OpenHat(id);
    for (int id = 1; id <= 2; ++id) unlocker->OpenFace(id);
    Open();
    EXPECT_EQ(SkinArray::UnlockedFaces.back(), SkinArray::AllFaces[3]);
    EXPECT_TRUE(manager->_rewardVisualizers[0]->GetObject().ActiveSelf());
    EXPECT_EQ(manager->_rewardVisualizers[0]->_eyeIcon->sprite, SkinArray::AllFaces[3]->Eye);
    EXPECT_FALSE(manager->_rewardVisualizers[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(manager->_rewardVisualizers[2]->GetObject().ActiveSelf());
    EXPECT_EQ(Warnings("Not enough locked skins. Nothing to give as reward."), 2);
}

TEST_F(LootBoxManagerTest, UnlocksTheBoxsSkinsInOneSaveWrite) {
    MakeManager(Kind(4, 3, 0));
    const int64_t before = engine.Saves().FileWrites();
    Open();
    EXPECT_EQ(engine.Saves().FileWrites() - before, 1);
    EXPECT_EQ(SkinUnlocker::UnlockedHats() + SkinUnlocker::UnlockedFaces(), 2 + 3);
}

TEST_F(LootBoxManagerTest, UnknownKindIsAnError) {
    MakeManager(Kind(1, 1, 0));
    EXPECT_THROW(manager->ClaimReward(
                     LootBoxData::StartingAt("Old Chest", nullptr, {}, clock->Now()), nullptr),
                 GameError);
}

// The room check over the real catalogue: a box kind's skins, the boxes shelved, and what the
// player has unlocked.
struct RoomCase {
    const char* name;
    int hats, faces, flags;  // in the box
    int shelved;
    int unlockedFlags, unlockedHats, unlockedFaces;
    bool wantRoom;
};

class LootBoxRoom : public LootBoxManagerTest, public testing::WithParamInterface<RoomCase> {};

TEST_P(LootBoxRoom, OffersOnlyWhileTheLockedSkinsOutnumberTheShelvedRewards) {
    const RoomCase& c = GetParam();
    MakeShelf();
    const LootBox kind = Kind(c.hats, c.faces, c.flags);
    MakeManager(kind);
    for (int i = 0; i < c.shelved; ++i) shelf->TryAddLootBox(Box(60), false);
    {
        SaveStore::Batch batch(engine.Saves());
        for (int id = 0; SkinUnlocker::UnlockedFlags() < c.unlockedFlags; ++id)
            unlocker->OpenFlag(id, false);
        for (int id = 0; SkinUnlocker::UnlockedHats() < c.unlockedHats; ++id) unlocker->OpenHat(id);
        for (int id = 0; SkinUnlocker::UnlockedFaces() < c.unlockedFaces; ++id)
            unlocker->OpenFace(id);
    }
    bool hasEmptySlot = false;
    EXPECT_EQ(manager->LootBoxCouldBeAdded(kind, hasEmptySlot), c.wantRoom);
    EXPECT_EQ(hasEmptySlot, c.shelved < 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LootBoxRoom,
    testing::Values(
        // 220 skins - 3 x 2 shelved - (200 + 12 + 3) unlocked = -1.
        RoomCase{"OneShortOfRoom", 10, 10, 200, 2, 200, 12, 3, false},
        RoomCase{"RoomForOneMore", 10, 10, 200, 1, 200, 12, 3, true},
        // Every flag in the box and every flag owned: the locked hats and faces count.
        RoomCase{"AllFlagsOwnedSomeHatsLocked", 10, 10, 260, 2, 260, 1, 1, true},
        RoomCase{"AllFlagsOwnedTooFewLocked", 10, 10, 260, 3, 260, 11, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The designers' box kinds hold every flag, so after the skin menu has unlocked them all a
// fresh player is still offered each kind, even with the shelf full.
TEST_F(LootBoxManagerTest, EveryShippedKindHasRoomForAFreshPlayer) {
    MakeShelf();
    unlocker->OpenAllFlags();
    const auto lib = LootBoxesLib::Load();
    ASSERT_FALSE(lib->_boxes.empty());
    for (const LootBox& kind : lib->_boxes) {
        EXPECT_EQ(kind.BodySkins.size(), SkinArray::AllFlags.size()) << kind.Name;
        MakeManager(kind);
        bool hasEmptySlot = false;
        EXPECT_TRUE(manager->LootBoxCouldBeAdded(kind, hasEmptySlot)) << kind.Name;
    }
}

struct TierCase {
    float v;
    DefaultRewardsHandler::Tier want;
};

class DefaultRewardTier : public testing::TestWithParam<TierCase> {};

TEST_P(DefaultRewardTier, SplitsTheDrawAtAHalfAndFiveSixths) {
    EXPECT_EQ(DefaultRewardsHandler::TierOf(GetParam().v), GetParam().want);
}

using Tier = DefaultRewardsHandler::Tier;
INSTANTIATE_TEST_SUITE_P(Cases, DefaultRewardTier,
                         testing::Values(TierCase{0, Tier::Common}, TierCase{0.49f, Tier::Common},
                                         TierCase{0.5f, Tier::Rare}, TierCase{0.84f, Tier::Rare},
                                         TierCase{0.85f, Tier::Legendary},
                                         TierCase{0.9f, Tier::Legendary}));

}  // namespace
