// The enemy-attack window: queued on about one visit of the map in twenty when no other window
// waits; its paid defence asks for the "paid_defence_region" ad and ends the window once.
#include <gtest/gtest.h>

#include "ads/AdsWork.h"
#include "ads/FakeAdComponents.h"
#include "platform/core/EngineFixture.h"
#include "platform/core/SceneObject.h"
#include "services/PopUpsManager.h"
#include "worldmap/EnemyAttackPlayerGlobalManager.h"
#include "worldmap/EnemyAttackPopUp.h"

namespace {
using namespace DrovaneGames::DrovaneAds;

// Plays the enemy-attack window against a real PopUpsManager, with a plain second window that
// never refuses to open. The manager shows one window and keeps the others waiting, so a test
// tells what ended by looking at CurrentPopUp after each choice. The second window also reveals a
// double close: if the attack ended twice, the window behind it would vanish too. Ads come from
// fakes, added only by the tests that need them.
class PlainPopUp final : public PopUp {
public:
    bool ConditionToShow() override { return true; }
    bool TryOpen() override { return true; }
};

class EnemyAttackTest : public EngineFixture {
protected:
    EnemyAttackTest() {
        popUps = &scene().CreateObject("PopUps").AddComponent<PopUpsManager>();
        attack = &Window<EnemyAttackPopUp>("Enemy attack");
        other = &Window<PlainPopUp>("Other");
    }
    template <typename T>
    T& Window(const std::string& name) {
        // The object is switched off before the component is added, so a window starts hidden and
        // ActiveSelf later tells whether it was shown.
        SceneObject& object = scene().CreateObject(name);
        object.SetActive(false);
        return object.AddComponent<T>();
    }
    // One start of the map scene's attack manager; true when it queued the window.
    bool Visit() {
        SceneObject& object = scene().CreateObject("Enemy attacks");
        object.AddComponent<EnemyAttackPlayerGlobalManager>().EnemyAttackPopUp = attack;
        // One frame lets the new manager start and make its draw. Destroying it and closing the
        // window afterwards leaves the next visit a fresh manager and an empty screen.
        Frames(1);
        scene().Destroy(object);
        // Sees the attack only when it is the current window; behind another one it would go
        // unnoticed and the result would be false.
        const bool queued = popUps->CurrentPopUp() == attack;
        if (queued) PopUpsManager::ClosePopUp();
        return queued;
    }

    PopUpsManager* popUps = nullptr;
    EnemyAttackPopUp* attack = nullptr;
    PlainPopUp* other = nullptr;
};

// One in twenty of 2000 visits is 100. The standard deviation is just under 10, so the bounds lie
// about three of them away on either side.
TEST_F(EnemyAttackTest, QueuedOnAboutOneVisitInTwenty) {
    int queued = 0;
    for (int visit = 0; visit < 2000; ++visit) queued += Visit();
    EXPECT_GT(queued, 70);
    EXPECT_LT(queued, 130);
}

// Visit's result is of no use with another window in front, so the waiting queue is searched
// instead. Without the rule, 200 visits would queue the attack about ten times.
TEST_F(EnemyAttackTest, NeverWhileAnotherWindowWaits) {
    PopUpsManager::ToQueue(*other);
    PopUpsManager::ToQueue(*other);
    for (int visit = 0; visit < 200; ++visit) Visit();
    for (const Ref<PopUp>& waiting : popUps->PopUpQueue) EXPECT_NE(waiting.Get(), attack);
}

class PaidDefence : public EnemyAttackTest {
protected:
    AdsWork& MakeAds(bool useRewarded) {
        Scene::ConstructionScope scope(scene());
        SceneObject& object = scene().CreateObject("AdsWork");
        object.AddComponent<AdFakes::FakeAdapter>();
        rewarded = &object.AddComponent<AdFakes::FakeRewarded>();
        // Marks the fake ad as ready, so that asking for it can show it at once.
        rewarded->loaded = true;
        AdsWork& ads = object.AddComponent<AdsWork>();
        ads.UseRewarded = useRewarded;
        return ads;
    }
    // The attack on screen and another window waiting behind it.
    void ShowAttackBeforeOther() {
        PopUpsManager::ToQueue(*attack);
        PopUpsManager::ToQueue(*other);
    }
    AdFakes::FakeRewarded* rewarded = nullptr;
};

// The attack already gives way when the ad is asked for, before Finish reports it watched. The
// reward arriving later must not close a window again, or it would take the other one off the
// screen.
TEST_F(PaidDefence, WatchedAdClosesTheWindowOnceAndShowsTheNext) {
    MakeAds(true);
    ShowAttackBeforeOther();
    attack->PaidDefenceRegion();
    EXPECT_EQ(rewarded->shown, std::vector<std::string>{"paid_defence_region"});
    EXPECT_EQ(popUps->CurrentPopUp(), other);
    rewarded->Finish(true);
    EXPECT_EQ(popUps->CurrentPopUp(), other);
    EXPECT_TRUE(other->GetObject().ActiveSelf());
}

TEST_F(PaidDefence, AdsSwitchedOffRewardAtOnceAndCloseTheWindow) {
    MakeAds(false);
    ShowAttackBeforeOther();
    attack->PaidDefenceRegion();
    EXPECT_EQ(popUps->CurrentPopUp(), other);
    EXPECT_FALSE(attack->GetObject().ActiveSelf());
}

// No AdsWork exists in this scene, so the paid choice can neither show an ad nor grant the
// defence, and the player keeps the window to choose again.
TEST_F(PaidDefence, WithoutAnAdManagerTheWindowStays) {
    ShowAttackBeforeOther();
    attack->PaidDefenceRegion();
    EXPECT_EQ(popUps->CurrentPopUp(), attack);
}

// The attack is queued again after it was given up, so one ending must not block the next. The
// second ManualDefenceRegion comes when the attack has already left the screen and must not close
// the other window.
TEST_F(EnemyAttackTest, TheOtherChoicesEndTheWindowOnly) {
    PopUpsManager::ToQueue(*attack);
    attack->GiveUpRegion();
    EXPECT_EQ(popUps->CurrentPopUp(), nullptr);
    PopUpsManager::ToQueue(*attack);
    PopUpsManager::ToQueue(*other);
    attack->ManualDefenceRegion();
    attack->ManualDefenceRegion();
    EXPECT_EQ(popUps->CurrentPopUp(), other);
}

}  // namespace
