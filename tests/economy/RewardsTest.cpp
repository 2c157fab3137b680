// The money sources besides conquests: the away-timer, the passive income and the daily bonus
// on the world map's start, the win reward's multiplier line, the extra-money offer and the gift
// bar's once-per-level gift.
#include <gtest/gtest.h>

#include "battle/NewLevelSystem.h"
#include "economy/DailyMoneyBonus.h"
#include "economy/EconomyFixture.h"
#include "economy/ExtraMoney.h"
#include "economy/GameTimer.h"
#include "economy/GiftMenu.h"
#include "economy/OnWinBonusReward.h"
#include "economy/PassiveIncome.h"
#include "economy/PassiveIncomePopUp.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Image.h"
#include "services/PopUpsManager.h"
#include "worldmap/model/Level.h"

namespace {

// The engine's clock stands still until a test moves it, so the hours counted are exact. Asking
// for the hours also writes the timer, so the number and order of the calls are part of each test,
// even where the result is not looked at.
class AwayTimer : public EconomyFixture {};

TEST_F(AwayTimer, TheFirstCheckCountsNothingAndEachCheckRestartsTheTimer) {
    EXPECT_EQ(GameTimer::GetHoursScinceLastTime("PassiveIncome"), 0);
    // Only whole hours count, so 3.9 gives 3. The remaining 0.9 is dropped by the restart: half an
    // hour later the answer is 0, where a carried rest would make 1.4 hours and give 1.
    AdvanceHours(3.9);
    EXPECT_EQ(GameTimer::GetHoursScinceLastTime("PassiveIncome"), 3);
    AdvanceHours(0.5);
    EXPECT_EQ(GameTimer::GetHoursScinceLastTime("PassiveIncome"), 0);
}

TEST_F(AwayTimer, EachBonusKeepsItsOwnKey) {
    GameTimer::GetHoursScinceLastTime("PassiveIncome");
    AdvanceHours(5);
    GameTimer::GetHoursScinceLastTime("PassiveIncome");
    // Five hours have passed on the clock, but this is the first check under this key, so it only
    // starts its own timer.
    EXPECT_EQ(GameTimer::GetHoursScinceLastTime("PremiumIncome"), 0);
    AdvanceHours(2);
    EXPECT_EQ(GameTimer::GetHoursScinceLastTime("PremiumIncome"), 2);
    EXPECT_TRUE(engine.Prefs().HasKey("LAST_TIME_USE_PassiveIncome"));
    EXPECT_TRUE(engine.Prefs().HasKey("LAST_TIME_USE_PremiumIncome"));
}

TEST_F(AwayTimer, AClockSetBackAndRestoredPaysTheGapOnlyOnce) {
    GameTimer::GetHoursScinceLastTime("PassiveIncome");
    const DateTime start = Now();
    SetClock(start.AddHours(-48));
    // A clock behind the stored time gives negative hours and leaves that time as it was. If this
    // check restarted the timer, the next one would count 50 hours instead of 2.
    EXPECT_EQ(GameTimer::GetHoursScinceLastTime("PassiveIncome"), -48);
    SetClock(start.AddHours(2));
    EXPECT_EQ(GameTimer::GetHoursScinceLastTime("PassiveIncome"), 2);
}

TEST_F(AwayTimer, AStoredDateThatDoesNotReadCountsAsNoTimeAndIsReplaced) {
    // The text cannot be read as a date. The check answers 0 and writes the present time over it,
    // so the four hours that follow count normally.
    engine.Prefs().SetString("LAST_TIME_USE_PassiveIncome", "yesterday-ish");
    EXPECT_EQ(GameTimer::GetHoursScinceLastTime("PassiveIncome"), 0);
    AdvanceHours(4);
    EXPECT_EQ(GameTimer::GetHoursScinceLastTime("PassiveIncome"), 4);
}

// Passive income and the daily bonus, as the world map starts after a time away.
struct AwayCase {
    const char* name;
    // May hold a fraction, so that cases can lie just below a whole hour or a full day.
    double hoursAway;
    int level;
    int passiveReward;  // 0: no window
    int dailyBonus;
};

class TimeAway : public EconomyFixture, public testing::WithParamInterface<AwayCase> {
protected:
    TimeAway() { Make<PopUpsManager>("PopUps"); }
    // The pointer to the manager is static and would outlive the scene object it points to.
    ~TimeAway() override { PopUpsManager::_intstance = nullptr; }

    // One start of the world map: the bonuses check their timers.
    PassiveIncome& StartMap() {
        // The window starts inactive, so a current pop-up can only come from the income opening
        // it. The window is handed over before the frame in which the bonuses check their timers.
        SceneObject& window = scene().CreateObject("Passive Window");
        auto& popUp = window.AddComponent<PassiveIncomePopUp>();
        window.SetActive(false);
        auto& income = Make<PassiveIncome>("Passive Income");
        income._popUp = &popUp;
        Make<DailyMoneyBonus>("Daily Bonus");
        Frames(1);
        return income;
    }
};

TEST_P(TimeAway, PaysForTheHoursAway) {
    const AwayCase& c = GetParam();
    Level::SetCurrent(c.level);
    StartMap();  // the first start ever: nothing
    EXPECT_EQ(MoneyNow(), 100);
    EXPECT_EQ(PopUpsManager::_intstance->CurrentPopUp(), nullptr);
    // Unloading drops the components, the pop-up manager among them, while the stored timers and
    // money remain. That is why a new manager is made before the second start.
    scene().Unload();
    Make<PopUpsManager>("PopUps");
    AdvanceHours(c.hoursAway);
    PassiveIncome& income = StartMap();
    EXPECT_EQ(MoneyNow(), 100 + c.dailyBonus);
    EXPECT_EQ(income.Reward(), c.passiveReward);
    EXPECT_EQ(PopUpsManager::_intstance->CurrentPopUp() != nullptr, c.passiveReward > 0);
    // Taken without a condition: in the case without a window the reward is 0 and the money stays
    // the same.
    income.GetSimpeReward();
    EXPECT_EQ(MoneyNow(), 100 + c.dailyBonus + c.passiveReward);
}

// An hour is worth 40 and at most 24 hours count: 23.5 hours give 23 * 40 = 920, and 25 hours give
// 24 * 40 = 960. Level 4 adds 400, so three hours there make 120 + 400 = 520. Under a whole hour
// nothing is paid, not even the part for the level. The daily bonus comes at 25 hours but not at
// 23.5.
INSTANTIATE_TEST_SUITE_P(Table, TimeAway,
                         testing::Values(AwayCase{"three_hours_level_4", 3, 4, 520, 0},
                                         AwayCase{"thirty_hours_level_4", 30, 4, 1360, 15000},
                                         AwayCase{"twenty_five_hours", 25, 0, 960, 15000},
                                         AwayCase{"twenty_three_hours", 23.5, 0, 920, 0},
                                         AwayCase{"under_an_hour", 0.9, 3, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeAway, TheAdChoicePaysTwiceWhenWatchedAndOnceWithoutAnAd) {
    StartMap();
    scene().Unload();
    Make<PopUpsManager>("PopUps");
    AdvanceHours(3);
    PassiveIncome& income = StartMap();
    // No ad manager: the request closes unrewarded, which still pays once.
    income.GetBonusReward();
    // Three hours at 40 each, with no part for the level; a watched ad would have doubled the 120.
    EXPECT_EQ(MoneyNow(), 100 + 120);
    EXPECT_EQ(PopUpsManager::_intstance->CurrentPopUp(), nullptr);
}

// The win reward.
class WinReward : public EconomyFixture {
protected:
    // Each call stands for a new win and makes a new component. What carries over from one win to
    // the next is the stored place in the multiplier line. The income is set before the frame, so
    // the screen starts with it.
    OnWinBonusReward& Screen(float income) {
        auto& reward = Make<OnWinBonusReward>("Win Screen");
        reward._income = &Income(income);
        Frames(1);
        return reward;
    }
};

TEST_F(WinReward, SkippingRaisesTheMultiplierToSevenAndTheAdResetsIt) {
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        OnWinBonusReward& reward = Screen(45);
        shown.push_back(reward.Mult());
        reward.SkipBonus();
    }
    // Every skip moves one place along 3, 5, 7 and then stays at the end. Skipping pays the plain
    // 45 whatever multiplier was on offer, so four wins add 180. Using the bonus goes back to the
    // first place even though no ad was shown.
    EXPECT_EQ(shown, (std::vector<int>{3, 5, 7, 7}));
    EXPECT_EQ(MoneyNow(), 100 + 4 * 45);
    Screen(45).UseBonus();
    EXPECT_EQ(Screen(45).Mult(), 3);
}

TEST_F(WinReward, ThePlainRewardIsTheIncomeAndTheScreenShowsTheAdsOffer) {
    OnWinBonusReward::SetIndex(1);
    OnWinBonusReward& reward = Screen(45);
    EXPECT_EQ(reward.Mult(), 5);
    int skipped = 0;
    reward.EventOnSkipMoney.AddListener([&] { ++skipped; });
    reward.SkipBonus();
    // The second press has to do nothing: the reward is paid once and the event is raised once.
    reward.SkipBonus();
    EXPECT_EQ(MoneyNow(), 145);
    EXPECT_EQ(skipped, 1);
}

TEST_F(WinReward, TheAdChoiceWithoutAnAdPaysNothingButStillLeadsOn) {
    OnWinBonusReward& reward = Screen(45);
    int closed = 0;
    reward.EventOnGetMoney.AddListener([&] { ++closed; });
    reward.UseBonus();
    // Once the ad choice is made, the plain reward can no longer be taken, so the money stays at
    // 100. The event still comes, so that what waits for it is not left hanging.
    reward.SkipBonus();
    EXPECT_EQ(MoneyNow(), 100);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(OnWinBonusReward::Index(), 0);
}

// The line has three places, 0 to 2. A stored 9 is read as 2 and gives 7, a stored -3 is read as 0
// and gives 3.
TEST_F(WinReward, AStoredPlaceOutsideTheLineTakesItsNearestEnd) {
    OnWinBonusReward::SetIndex(9);
    EXPECT_EQ(Screen(10).Mult(), 7);
    OnWinBonusReward::SetIndex(-3);
    EXPECT_EQ(Screen(10).Mult(), 3);
}

TEST_F(WinReward, TheNextButtonShowsAfterTwoAndAHalfSeconds) {
    SceneObject& next = scene().CreateObject("Next");
    next.SetActive(false);
    auto& reward = Make<OnWinBonusReward>("Win Screen");
    reward.NextButton = &next;
    // The two waits lie on either side of the delay: 2.4 seconds is too early, 2.6 in total is
    // past it.
    Seconds(2.4);
    EXPECT_FALSE(next.ActiveSelf());
    Seconds(0.2);
    EXPECT_TRUE(next.ActiveSelf());
}

TEST_F(WinReward, TheExtraMoneyOfferIsTheIncomeAndATenth) {
    auto& offer = Make<ExtraMoney>("ExtraMoney");
    offer._income = &Income(45);
    // 45 and a tenth of it make 49.5, which comes out as 50.
    EXPECT_EQ(offer.Amount(), 50);
}

// The gift bar: a gift every third level from level 2, once per level.
class GiftBar : public EconomyFixture {
protected:
    GiftBar() { Make<PopUpsManager>("PopUps"); }
    ~GiftBar() override { PopUpsManager::_intstance = nullptr; }

    // A gift window whose answer the test chooses. It can refuse and still have made itself
    // active, which is the case that needs tidying up by the gift bar.
    struct CountingPopUp final : PopUp {
        bool ConditionToShow() override { return true; }
        bool TryOpen() override {
            if (showsItself) GetObject().SetActive(true);
            return willing;
        }
        bool willing = true;
        bool showsItself = false;  // as the priced events do while they prepare
    };

    GiftMenu& Bar(CountingPopUp& gift) {
        SceneObject& object = scene().CreateObject("Gift Bar");
        // Kept inactive while the event is set, so that the bar already has it when it is switched
        // on; a component on an active object would be enabled before the field could be filled.
        // The marks are three, as many as the levels from one gift to the next.
        object.SetActive(false);
        auto& bar = object.AddComponent<GiftMenu>();
        bar._onNewLevelEvent = &NewLevelSystem::OnNewLevel;
        object.SetActive(true);
        bar._popUps = {&gift};
        for (int i = 0; i < 3; ++i) bar._giftElements.push_back(&Make<Image>("Gift Mark"));
        return bar;
    }
    CountingPopUp& Gift() {
        SceneObject& window = scene().CreateObject("Gift");
        // Closed to begin with, so a window found active was opened during the test.
        window.SetActive(false);
        return window.AddComponent<CountingPopUp>();
    }
};

TEST_F(GiftBar, OpensOnceAtLevelFiveHoweverOftenTheLevelIsReached) {
    CountingPopUp& gift = Gift();
    Bar(gift);
    Level::SetCurrent(5);
    NewLevelSystem::OnNewLevel.Invoke();
    // The gift opens a little after the level is reached, so time has to pass before looking.
    Seconds(1.1);
    EXPECT_EQ(PopUpsManager::_intstance->CurrentPopUp(), &gift);
    EXPECT_EQ(engine.Prefs().GetInt(GiftMenu::c_takenAtLevelKey), 5);
    PopUpsManager::ClosePopUp();
    // The same level is announced again after the window was closed. The level stored as taken is
    // still 5, so nothing opens.
    NewLevelSystem::OnNewLevel.Invoke();
    Seconds(1.1);
    EXPECT_EQ(PopUpsManager::_intstance->CurrentPopUp(), nullptr);
}

struct GiftLevelCase {
    int level;
    bool opens;
};

class GiftLevels : public GiftBar, public testing::WithParamInterface<GiftLevelCase> {};

TEST_P(GiftLevels, OpenEveryThirdLevelFromTwo) {
    CountingPopUp& gift = Gift();
    Bar(gift);
    Level::SetCurrent(GetParam().level);
    NewLevelSystem::OnNewLevel.Invoke();
    Seconds(1.1);
    EXPECT_EQ(PopUpsManager::_intstance->CurrentPopUp() == &gift, GetParam().opens);
}

// Gifts fall on 2, 5 and 8, the levels that leave 2 when divided by 3; level 1 and the two levels
// between gifts have to stay without one.
INSTANTIATE_TEST_SUITE_P(Levels, GiftLevels,
                         testing::Values(GiftLevelCase{1, false}, GiftLevelCase{2, true},
                                         GiftLevelCase{3, false}, GiftLevelCase{4, false},
                                         GiftLevelCase{5, true}, GiftLevelCase{8, true}));

TEST_F(GiftBar, AWindowThatWillNotOpenPassesItsTurnToTheNext) {
    CountingPopUp& refusing = Gift();
    refusing.willing = false;
    refusing.showsItself = true;
    CountingPopUp& willing = Gift();
    GiftMenu& bar = Make<GiftMenu>("Gift Bar");
    bar._popUps = {&refusing, &willing};
    // The second window had the last turn, so the next goes round to index 0. That one refuses,
    // the turn passes on to index 1, and 1 is stored again.
    engine.Saves().SaveInt(GiftMenu::c_lastPopUpKey, 1);
    bar.OpenGiftBonus();
    EXPECT_EQ(PopUpsManager::_intstance->CurrentPopUp(), &willing);
    // Out of the queue nothing could close it again.
    EXPECT_FALSE(refusing.GetObject().ActiveSelf());
    EXPECT_EQ(engine.Saves().LoadInt(GiftMenu::c_lastPopUpKey), 1);
}

TEST_F(GiftBar, WhenNoneWillOpenTheFallbackShows) {
    CountingPopUp& refusing = Gift();
    refusing.willing = false;
    CountingPopUp& fallback = Gift();
    GiftMenu& bar = Make<GiftMenu>("Gift Bar");
    bar._popUps = {&refusing};
    // The fallback stands outside the list of turns and is shown only after each window in the
    // list has refused.
    bar._extraPopUp = &fallback;
    bar.OpenGiftBonus();
    EXPECT_EQ(PopUpsManager::_intstance->CurrentPopUp(), &fallback);
}
}  // namespace
