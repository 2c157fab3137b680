// The offer of a new box through the pop-up queue: the free first chest, the shelf for later,
// and the full-shelf variant that switches the game to the menu state until the box is lost.
#include <gtest/gtest.h>

#include "events/PopUpsManager.h"
#include "lootboxes/LootBoxFixture.h"
#include "lootboxes/LootBoxManager.h"
#include "lootboxes/LootBoxOfferTrigger.h"
#include "lootboxes/LootBoxOfferWindow.h"
#include "worldmap/model/GameStateManager.h"

namespace {

// A window that is always willing, queued behind the offer.
class OtherPopUp final : public PopUp {
public:
    // Neither method touches the window's object, so a test tells that its turn has come from
    // CurrentPopUp and not from an active window.
    bool ConditionToShow() override { return true; }
    bool TryOpen() override { return true; }
};

// The order of the constructor matters: the manager takes the unlocker and the shelf, and the
// offer takes the manager and the game state, each as a pointer that must be set by then.
class OfferWindowTest : public LootBoxFixture {
protected:
    OfferWindowTest() {
        // As after the skin menu's first opening: every flag owned, so boxes give hats and faces.
        MakeUnlocker().OpenAllFlags();
        MakeShelf();
        Scene::ConstructionScope scope(scene());
        popUps = &scene().CreateObject("PopUps").AddComponent<PopUpsManager>();
        state = &scene().CreateObject("State").AddComponent<GameStateManager>();
        auto& made = scene().CreateObject("Manager").AddComponent<LootBoxManager>();
        made._skinUnlocker = unlocker;
        // The manager works with the shipped kinds, while the shelf's library holds just the
        // fixture's test kind.
        made._allLootboxes = LootBoxesLib::Load();
        made._shelf = shelf;
        manager = &made;
        offer = &MakeOffer();
        other = &scene().CreateObject("Other").AddComponent<OtherPopUp>();
        other->GetObject().SetActive(false);
    }

    LootBoxOfferWindow& MakeOffer() {
        SceneObject& window = scene().CreateObject("Offer");
        auto& made = window.AddComponent<LootBoxOfferWindow>();
        made._manager = manager;
        made._gameStateManager = state;
        // The offered box is the first shipped kind, so the shipped library must not be empty.
        made._lootBox = manager->_allLootboxes->_boxes.front();
        UiBuilder buttons(window);
        made._openItForFree = &buttons.Button("Free");
        made._openItWithADNormal = &buttons.Button("Ad");
        made._laterButton = &buttons.Button("Later");
        // A scene object of its own and not a child of the offer, since it has to show while the
        // offer's object is inactive.
        made._overflowWindow = &scene().CreateObject("Overflow");
        UiBuilder overflow(*made._overflowWindow);
        made._openItWithADOverflow = &overflow.Button("AdOverflow");
        made._loseItButton = &overflow.Button("Lose");
        made._overflowWindow->SetActive(false);
        window.SetActive(false);
        return made;
    }

    // Looks at the whole hierarchy, so a button also counts as hidden when the window around it is
    // closed.
    static bool Shown(const Ref<Button>& button) { return button->GetObject().ActiveInHierarchy(); }

    PopUpsManager* popUps = nullptr;
    GameStateManager* state = nullptr;
    LootBoxManager* manager = nullptr;
    LootBoxOfferWindow* offer = nullptr;
    OtherPopUp* other = nullptr;
};

TEST_F(OfferWindowTest, FirstChestIsFreeAndLaterOnesGoOnTheShelf) {
    // With nothing ahead of it in the queue the offer opens within this call, so no frame is
    // needed before the checks.
    PopUpsManager::ToQueue(*offer);
    ASSERT_TRUE(offer->GetObject().ActiveSelf());
    EXPECT_TRUE(Shown(offer->_openItForFree));
    EXPECT_FALSE(Shown(offer->_laterButton));
    const int hats = SkinUnlocker::UnlockedHats(), faces = SkinUnlocker::UnlockedFaces();
    offer->_openItForFree->onClick.Invoke();
    // The stored mark is what sets the second offer apart from the first: from here on the free
    // button gives way to the later button.
    EXPECT_EQ(Prefs().GetInt(LootBoxOfferWindow::c_firstChestKey), 1);
    // All flags are owned already, so the three rewards must be hats and faces. Which of the two
    // is up to the draw, hence the check on their sum.
    EXPECT_EQ(SkinUnlocker::UnlockedHats() + SkinUnlocker::UnlockedFaces(), hats + faces + 3);
    EXPECT_FALSE(offer->GetObject().ActiveSelf());

    PopUpsManager::ClosePopUp();  // the opened-box window's claim
    PopUpsManager::ToQueue(*offer);
    EXPECT_FALSE(Shown(offer->_openItForFree));
    EXPECT_TRUE(Shown(offer->_laterButton));
    offer->_laterButton->onClick.Invoke();
    EXPECT_EQ(shelf->FilledSlotsCount(), 1);
    EXPECT_EQ(Prefs().GetString("lb0_Name"), offer->_lootBox.Name);
    // Putting the box on the shelf ends the offer's turn by itself, with no ClosePopUp from the
    // test.
    EXPECT_EQ(popUps->CurrentPopUp(), nullptr);
}

TEST_F(OfferWindowTest, FullShelfShowsTheOverflowVariantUntilTheBoxIsLost) {
    for (int i = 0; i < 3; ++i) shelf->TryAddLootBox(Box(60), false);
    // Starting from the region state makes both changes visible: to the menu when the overflow
    // opens and back again when the box is lost.
    state->SetRegion();
    PopUpsManager::ToQueue(*offer);
    PopUpsManager::ToQueue(*other);
    EXPECT_TRUE(offer->ShelfOverflow());
    EXPECT_TRUE(offer->_overflowWindow->ActiveSelf());
    EXPECT_FALSE(offer->GetObject().ActiveSelf());
    EXPECT_EQ(GameStateManager::CurrentGameState(), GameState::Menu);
    offer->_loseItButton->onClick.Invoke();
    EXPECT_FALSE(offer->_overflowWindow->ActiveSelf());
    EXPECT_EQ(GameStateManager::CurrentGameState(), GameState::Region);
    EXPECT_EQ(popUps->CurrentPopUp(), other);
    // The lost box took no slot, and the three already waiting are untouched.
    EXPECT_EQ(shelf->FilledSlotsCount(), 3);
}

TEST_F(OfferWindowTest, AdWithoutRewardEndsTheOfferAndOpensNothing) {
    AdFakes::FakeRewarded& ads = MakeAds();
    // MakeAds runs no frame, so the ad components get theirs here before the offer is used.
    Frames(1);
    PopUpsManager::ToQueue(*offer);
    PopUpsManager::ToQueue(*other);
    const int hats = SkinUnlocker::UnlockedHats();
    ads.loaded = true;
    offer->_openItWithADNormal->onClick.Invoke();
    // The offer hides on the click, before the ad's outcome is known, so an ad without a reward
    // does not bring it back.
    EXPECT_FALSE(offer->GetObject().ActiveSelf());
    ads.Finish(false);
    EXPECT_EQ(SkinUnlocker::UnlockedHats(), hats);
    // The queue has to move on after a failed ad too, or the window behind the offer would wait
    // for good.
    EXPECT_EQ(popUps->CurrentPopUp(), other);
}

// The map offers a box once a period of won battles is complete, and counts on from there.
struct TriggerCase {
    const char* name;
    int wins;
    bool wantOffer;
    // The stored count of wins after the check, not the number of wins played.
    int wantCounted;
};

class OfferTrigger : public OfferWindowTest, public testing::WithParamInterface<TriggerCase> {};

// The check runs once, after all the wins. Two wins are short of the period of 3, so nothing is
// queued and the 2 stay stored. Three queue the offer and leave 0. Four queue it as well, and the
// win beyond the period is kept as 1 towards the next offer.
TEST_P(OfferTrigger, QueuesTheOfferAfterEveryThirdWin) {
    auto& trigger = scene().CreateObject("Trigger").AddComponent<LootBoxOfferTrigger>();
    trigger._offer = offer;
    trigger._period = 3;
    for (int i = 0; i < GetParam().wins; ++i) trigger.CountWin();
    trigger.OfferIfDue();
    EXPECT_EQ(popUps->CurrentPopUp() == offer, GetParam().wantOffer);
    EXPECT_EQ(Prefs().GetInt(LootBoxOfferTrigger::c_wonBattlesKey), GetParam().wantCounted);
}

INSTANTIATE_TEST_SUITE_P(Cases, OfferTrigger,
                         testing::Values(TriggerCase{"TwoWins", 2, false, 2},
                                         TriggerCase{"ThreeWins", 3, true, 0},
                                         TriggerCase{"FourWins", 4, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
