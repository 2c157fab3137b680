// Packs: the shop's draw over the packs not taken yet, a shop with every pack taken, what opening
// a pack unlocks and wears, the pack window showing offered packs in order, and the pack display.
#include <gtest/gtest.h>

#include <map>

#include "ads/AdsWork.h"
#include "ads/FakeAdComponents.h"
#include "events/PopUpsManager.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "skins/GenericOpenPack.h"
#include "skins/GenericPackOpenPopUp.h"
#include "skins/PackUnlocker.h"
#include "skins/PackUnlockerDisplay.h"
#include "skins/SkinPackDisplay.h"
#include "skins/SkinPackShop.h"
#include "skins/catalogue/SkinSaver.h"
#include "skins/UnlockFixture.h"

namespace {

// Follows packs from the catalogue through the shop or an offer window to the unlocker and the
// display. The constructor wires the common part: a pop-up manager, a pack unlocker beside the
// fixture's skin unlocker, and a closed shop window with its own display. Tests add what they
// alone need, such as ads or a queue of offers. The shop knows packs by their index in
// SkinArray::AllPacks and keeps the taken ones as a saved list of those indexes, so a test sets
// both before it opens the shop.
class PackTest : public UnlockFixture {
protected:
    PackTest() {
        // Holds the new components back from waking until the constructor ends, when the
        // references between them are set and the shop window is switched off.
        Scene::ConstructionScope scope(scene());
        popUps = &scene().CreateObject("PopUps").AddComponent<PopUpsManager>();
        packUnlocker = &unlocker->GetObject().AddComponent<PackUnlocker>();
        packUnlocker->_unlocker = unlocker;
        SceneObject& window = scene().CreateObject("Pack Shop");
        shop = &window.AddComponent<SkinPackShop>();
        shop->_packUnlocker = packUnlocker;
        shop->_displayer = &MakeDisplay(window);
        window.SetActive(false);
    }

    SkinPackDisplay& MakeDisplay(SceneObject& parent) {
        auto& display = scene().CreateObject("Display", &parent).AddComponent<SkinPackDisplay>();
        UiBuilder ball(display.GetObject());
        display._hat = &ball.Image("Hat");
        display._flag = &ball.Image("Flag");
        display._faceEye = &ball.Image("Eye");
        display._faceMounth = &ball.Image("Mouth");
        return display;
    }

    // Only the catalogue's first `count` packs, as if no others shipped.
    static void ShipPacks(size_t count) { SkinArray::AllPacks.resize(count); }
    // Writes under the shop's own key, replacing the whole list, so the shop finds these ids as if
    // they had been taken in an earlier visit.
    void StoreTaken(const std::vector<int32_t>& ids) {
        engine.Saves().SaveIntList(SkinPackShop::c_unlockedPacksKey, ids);
    }
    // Puts the fake adapter and the fake rewarded ad on the same object as AdsWork, ahead of it
    // and within one construction scope, so they are there when it wakes. The returned fake lets
    // the test decide when an ad is loaded and how it ends.
    AdFakes::FakeRewarded& MakeAds() {
        Scene::ConstructionScope scope(scene());
        SceneObject& object = scene().CreateObject("AdsWork");
        object.AddComponent<AdFakes::FakeAdapter>();
        auto& rewarded = object.AddComponent<AdFakes::FakeRewarded>();
        object.AddComponent<DrovaneGames::DrovaneAds::AdsWork>();
        return rewarded;
    }
    // Takes ids that index the catalogue lists directly, without a range check, so they must exist
    // there. Building from catalogue entries lets a test compare a pack's parts with what was
    // unlocked or painted.
    static SkinPack PackOf(int flag, int hat, int face) {
        SkinPack pack;
        pack.BodyPackSkin = SkinArray::AllFlags[size_t(flag)];
        pack.HatPackSkin = SkinArray::AllHats[size_t(hat)];
        pack.FacePackSkin = SkinArray::AllFaces[size_t(face)];
        return pack;
    }

    PopUpsManager* popUps = nullptr;
    PackUnlocker* packUnlocker = nullptr;
    SkinPackShop* shop = nullptr;
};

TEST_F(PackTest, ShopOffersTheUntakenPacksEquallyOftenAndStoresTheTakenOne) {
    ShipPacks(4);
    StoreTaken({1, 3});
    constexpr int c_draws = 400;
    std::map<int, int> offered;
    for (int i = 0; i < c_draws; ++i) {
        ASSERT_TRUE(shop->TryOpen());
        ++offered[shop->CurrentPackId];
    }
    // Checked before the counts are read, because operator[] on the map would add a missing id.
    // With 1 and 3 taken out of four packs, just 0 and 2 may appear.
    EXPECT_EQ(offered.size(), 2u);
    // A fair draw gives each pack about 200 of the 400, with a standard deviation of 10. The
    // margin of 40 is four of those, so chance alone very rarely fails the test.
    EXPECT_NEAR(offered[0], c_draws / 2, 40);
    EXPECT_NEAR(offered[2], c_draws / 2, 40);

    AdFakes::FakeRewarded& ads = MakeAds();
    Frames(1);
    ads.loaded = true;
    shop->BuyPack();
    ads.Finish(true);
    const auto stored = engine.Saves().LoadIntList(SkinPackShop::c_unlockedPacksKey);
    EXPECT_EQ(stored.size(), 3u);
    // The last draw may have been 0 or 2, so the new id is compared with the shop's current pack.
    // It is appended after the stored 1 and 3.
    EXPECT_EQ(stored.back(), shop->CurrentPackId);
}

TEST_F(PackTest, ShopWithEveryPackTakenStaysClosed) {
    ShipPacks(2);
    StoreTaken({0, 1});
    // Switched on first, so that an inactive window at the end means the shop closed it and not
    // that it was never open.
    shop->GetObject().SetActive(true);
    EXPECT_FALSE(shop->TryOpen());
    EXPECT_FALSE(shop->GetObject().ActiveSelf());
}

TEST_F(PackTest, OpeningAPackWearsItsFlagAndUnlocksOnlyWhatIsLocked) {
    const int wornHat = SkinSaver::SavedHatId(), wornFace = SkinSaver::SavedFaceId();
    const size_t hats = SkinArray::UnlockedHats.size();
    ASSERT_TRUE(SkinSaver::IsUnlockedHat(0));
    int repaints = 0;
    packUnlocker->OnPlayerSkinChange.AddListener([&repaints] { ++repaints; });
    // Hat 0 is unlocked already, so the list of hats must not grow, while face 4 is new and goes
    // to the end of its list. Of the three parts only flag 7 is put on; the worn hat and face
    // stay.
    packUnlocker->OpenPack(PackOf(7, 0, 4));
    EXPECT_EQ(SkinArray::UnlockedHats.size(), hats);
    EXPECT_EQ(SkinArray::UnlockedFaces.back(), SkinArray::AllFaces[4]);
    EXPECT_EQ(SkinSaver::SavedBodyId(), 7);
    EXPECT_EQ(SkinSaver::SavedHatId(), wornHat);
    EXPECT_EQ(SkinSaver::SavedFaceId(), wornFace);
    EXPECT_TRUE(unlocker->ShowMenu);
    EXPECT_EQ(repaints, 1);
}

TEST_F(PackTest, PacksOfferedOneAfterAnotherShowInTheirOrder) {
    // Declared outside the block because the construction scope has to end, and the components
    // wake, before the first pack is offered.
    GenericOpenPack* packs = nullptr;
    {
        Scene::ConstructionScope scope(scene());
        SceneObject& window = scene().CreateObject("Pack Offer");
        auto& popUp = window.AddComponent<GenericPackOpenPopUp>();
        auto& display = window.AddComponent<PackUnlockerDisplay>();
        display._displayer = &MakeDisplay(window);
        window.SetActive(false);
        packs = &scene().CreateObject("Packs").AddComponent<GenericOpenPack>();
        packs->_popUp = &popUp;
        packs->_display = &display;
        packs->_unlock = packUnlocker;
    }
    const SkinPackPtr a = SkinArray::AllPacks[0], b = SkinArray::AllPacks[1];
    packs->Open(a);
    // The window is still showing the first pack, so this one has to wait its turn and must not
    // replace it.
    packs->Open(b);
    EXPECT_EQ(packs->Pack(), a);
    EXPECT_EQ(packs->_display->_displayer->Pack, a);
    // Closing the window brings up the waiting pack straight away, so a pop-up is still current
    // afterwards.
    PopUpsManager::ClosePopUp();
    EXPECT_EQ(packs->Pack(), b);
    EXPECT_NE(popUps->CurrentPopUp(), nullptr);
}

// The pack display: a hat without a picture shows no hat, the rest as ever.
struct DisplayCase {
    const char* name;
    int hat;  // catalogue id; 0 is the hat-less hat
    Color wantHatColor;
};

class PackDisplay : public PackTest, public testing::WithParamInterface<DisplayCase> {};

TEST_P(PackDisplay, ShowsTheHatOnlyWhenItHasAPicture) {
    SkinPackDisplay& display = MakeDisplay(scene().CreateObject("Holder"));
    const SkinPack pack = PackOf(3, GetParam().hat, 2);
    display.Pack = std::make_shared<const SkinPack>(pack);
    // Painted by a direct call, so the result can be read without running a frame.
    display.Paint();
    EXPECT_EQ(display._hat->color, GetParam().wantHatColor);
    EXPECT_EQ(display._flag->sprite, pack.BodyPackSkin->Flag);
    EXPECT_EQ(display._faceEye->sprite, pack.FacePackSkin->Eye);
    EXPECT_EQ(display._faceMounth->sprite, pack.FacePackSkin->Mouth);
}

// Hat 0 has no picture, so its image turns fully transparent instead of showing a blank white box;
// hat 2 is drawn in plain white, which leaves the sprite's own colours unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, PackDisplay,
                         testing::Values(DisplayCase{"HatLess", 0, Color{0, 0, 0, 0}},
                                         DisplayCase{"WithHat", 2, Color{1, 1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
