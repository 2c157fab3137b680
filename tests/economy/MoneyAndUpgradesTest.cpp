// Money and the permanent upgrades: the writer's saturation, the level table of the three
// upgrades, their texts and conditions, the cached levels and buying through the buy button.
#include <gtest/gtest.h>

#include <limits>

#include "economy/EconomyFixture.h"
#include "economy/MoneyText.h"
#include "economy/ProductionUpgrade.h"
#include "economy/SkinUpgrade.h"
#include "economy/StartUnitUpgrade.h"
#include "economy/UpgradeDisplayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "skins/catalogue/SkinArray.h"

namespace {
// The ends of the range that the stored money has to stay in. The cases below start a few units
// inside an end, so the true sum passes it by a known amount.
constexpr int c_max = std::numeric_limits<int>::max();
constexpr int c_min = std::numeric_limits<int>::min();

class MoneyTest : public EconomyFixture {};

TEST_F(MoneyTest, AFreshInstallHas100MoneyAndProducesOneUnitASecond) {
    EXPECT_EQ(MoneyNow(), 100);
    // This read has to come before the check of Instance: the test makes no upgrade component, so
    // only the read can bring one about. With no level stored, the value is that of level 0.
    EXPECT_FLOAT_EQ(ProductionUpgrade::GetValue(), 1);
    // The battle reads it without a panel: an instance is made for it.
    ASSERT_TRUE(ProductionUpgrade::Instance);
    EXPECT_EQ(ProductionUpgrade::Instance->GetObject().Name(), ProductionUpgrade::c_instanceName);
}

// The amount is 64 bits wide while start and want are int, so a case can add more than the money
// itself could ever hold.
struct AddCase {
    const char* name;
    int start;
    int64_t amount;
    int want;
};

class MoneyAdd : public MoneyTest, public testing::WithParamInterface<AddCase> {};

TEST_P(MoneyAdd, SumsStopAtTheLimitsInsteadOfWrapping) {
    const AddCase& c = GetParam();
    SetMoney(c.start);
    int announced = 0;
    // Added after the starting money is written, so only the announcement of Add is caught. The
    // event is static and the lambda holds a reference to a local, so the listener has to be
    // removed before the test returns.
    const ListenerHandle listener = Money::OnMoneyChange.AddListener([&](int m) { announced = m; });
    Money::Add(c.amount);
    Money::OnMoneyChange.RemoveListener(listener);
    EXPECT_EQ(MoneyNow(), c.want);
    EXPECT_EQ(announced, c.want);
}

// The sum has to be limited before it is narrowed to int. Ten below the top plus 50000 would wrap
// to a negative number, and the low 32 bits of 1 << 40 are all zero, so narrowing that amount
// first would leave the 5 unchanged instead of giving c_max.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyAdd,
                         testing::Values(AddCase{"win", 100, 45, 145},
                                         AddCase{"purchase", 190, -190, 0},
                                         AddCase{"debug_past_the_top", c_max - 10, 50000, c_max},
                                         AddCase{"huge_amount", 5, int64_t(1) << 40, c_max},
                                         AddCase{"debt_past_the_bottom", c_min + 5, -50, c_min},
                                         AddCase{"huge_debt", 0, -(int64_t(1) << 40), c_min}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyTest, TheWriterLogsTheChange) {
    SetMoney(100);
    // The log carries the difference to the money before, 145 - 100 = 45, not the new total; the
    // write above sets the known base for it.
    Money::SetMoneyCount(145);
    EXPECT_TRUE(Log::Contains("Change money 45"));
}

// Both halves are needed to tell the rule: 2.5 goes down to 2 and 3.5 goes up to 4, whereas
// rounding halves up would give 3 and 4.
TEST_F(MoneyTest, PlusFormatRoundsHalvesToEven) {
    EXPECT_EQ(MoneyText::Plus(40), "+40");
    EXPECT_EQ(MoneyText::Plus(2.5), "+2");
    EXPECT_EQ(MoneyText::Plus(3.5), "+4");
}

// The level table of the permanent upgrades.
struct LevelCase {
    int level;
    int productionCost;
    float productionValue;
    int startUnitCost;
    float startUnitValue;
    int skinCost;
};

class UpgradeLevels : public MoneyTest, public testing::WithParamInterface<LevelCase> {};

// Each upgrade is read through the same component that was given the level, because a component
// keeps its own cached level.
TEST_P(UpgradeLevels, CostAndValueFollowTheLevel) {
    const LevelCase& c = GetParam();
    auto& production = Make<ProductionUpgrade>();
    auto& startUnits = Make<StartUnitUpgrade>();
    auto& skin = Make<SkinUpgrade>();
    production.SetCount(c.level);
    startUnits.SetCount(c.level);
    skin.SetCount(c.level);
    EXPECT_EQ(production.Cost(), c.productionCost);
    EXPECT_FLOAT_EQ(production.Value(), c.productionValue);
    EXPECT_EQ(startUnits.Cost(), c.startUnitCost);
    EXPECT_FLOAT_EQ(startUnits.Value(), c.startUnitValue);
    EXPECT_EQ(skin.Cost(), c.skinCost);
    EXPECT_FLOAT_EQ(skin.Value(), 1);
}

// Production and skin cost 100 plus 90 a level, start units 100 plus 240 a level: at level 10 that
// is 1000 and 2500. Production gains 0.05 a level, 1 + 10 * 0.05 = 1.5, and start units gain one,
// 10 + 10 = 20. The skin's value stays 1, so it has no column.
INSTANTIATE_TEST_SUITE_P(Table, UpgradeLevels,
                         testing::Values(LevelCase{0, 100, 1, 100, 10, 100},
                                         LevelCase{1, 190, 1.05f, 340, 11, 190},
                                         LevelCase{10, 1000, 1.5f, 2500, 20, 1000}));

// Three different levels, so that two upgrades sharing or swapping a key would show. These keys
// hold the players' progress: a renamed one would read as level 0.
TEST_F(MoneyTest, LevelsAreStoredUnderTheirCodes) {
    Make<ProductionUpgrade>().SetCount(2);
    Make<StartUnitUpgrade>().SetCount(3);
    Make<SkinUpgrade>().SetCount(4);
    EXPECT_EQ(engine.Prefs().GetInt("Production_Upgrade"), 2);
    EXPECT_EQ(engine.Prefs().GetInt("StartUnit_Upgrade"), 3);
    EXPECT_EQ(engine.Prefs().GetInt("SkinUnlock_Upgrade"), 4);
}

// The general format drops trailing zeros: level 3 gives 1.15 with its decimals, but 13 without
// any.
TEST_F(MoneyTest, TextsShowTheValueInTheGeneralFormat) {
    auto& production = Make<ProductionUpgrade>();
    production.SetCount(3);
    EXPECT_EQ(production.UpgradeText(), "1.15 Unit/sec");
    auto& startUnits = Make<StartUnitUpgrade>();
    startUnits.SetCount(3);
    EXPECT_EQ(startUnits.UpgradeText(), "13 Units");
    EXPECT_EQ(Make<SkinUpgrade>().UpgradeText(), "1 New Skin");
}

// Second reads level 0 before First raises the stored level, and keeps its 0 afterwards. Third is
// made after the write and so starts from the stored 1.
TEST_F(MoneyTest, TwoComponentsOfOneUpgradeCacheTheirLevelsApart) {
    auto& first = Make<ProductionUpgrade>("First");
    auto& second = Make<ProductionUpgrade>("Second");
    EXPECT_EQ(second.Count(), 0);
    first.SetCount(first.Count() + 1);
    EXPECT_EQ(first.Count(), 1);
    EXPECT_EQ(second.Count(), 0);
    EXPECT_EQ(Make<ProductionUpgrade>("Third").Count(), 1);
}

TEST_F(MoneyTest, AdPlacementsAreTheCodesInLowerCase) {
    EXPECT_EQ(Make<ProductionUpgrade>().AdPlacement(), "ad_reward_production");
    EXPECT_EQ(Make<StartUnitUpgrade>().AdPlacement(), "ad_reward_startunit");
    EXPECT_EQ(Make<SkinUpgrade>().AdPlacement(), "ad_reward_skinunlock");
}

// The skin upgrade needs two locked hats and two locked faces: a purchase draws either.
struct SkinCase {
    // How many of the four hats and four faces stay locked. Neither may exceed 4: the subtraction
    // in the test is unsigned and would wrap to a huge loop count.
    size_t lockedHats, lockedFaces;
    bool offered;
};

class SkinCondition : public MoneyTest, public testing::WithParamInterface<SkinCase> {
protected:
    // The skin lists are static and outlive the engine of a test, so they are emptied for
    // whichever test comes next.
    ~SkinCondition() override { SkinArray::Unload(); }
};

TEST_P(SkinCondition, NeedsMoreThanOneLockedHatAndFace) {
    const SkinCase& c = GetParam();
    SkinArray::Unload();
    for (int i = 0; i < 4; ++i) {
        SkinArray::AllHats.push_back(std::make_shared<HatSkin>());
        SkinArray::AllFaces.push_back(std::make_shared<FaceSkin>());
    }
    // Unlocks from the front until the wanted number is left locked: for one locked hat and three
    // locked faces, three hats and one face are unlocked.
    for (size_t i = 0; i < 4 - c.lockedHats; ++i)
        SkinArray::UnlockedHats.push_back(SkinArray::AllHats[i]);
    for (size_t i = 0; i < 4 - c.lockedFaces; ++i)
        SkinArray::UnlockedFaces.push_back(SkinArray::AllFaces[i]);
    EXPECT_EQ(Make<SkinUpgrade>().Condition(), c.offered);
}

// Two of each is the least that is offered. One locked hat or one locked face is enough to refuse,
// however many of the other kind remain.
INSTANTIATE_TEST_SUITE_P(Cases, SkinCondition,
                         testing::Values(SkinCase{2, 2, true}, SkinCase{1, 3, false},
                                         SkinCase{3, 1, false}, SkinCase{4, 4, true}));

// The buy button of an upgrade panel.
class BuyButton : public MoneyTest {
protected:
    // Builds the buy button by hand around the given upgrade. The frame runs last, so the
    // displayer already has its upgrade, button and texts when it first runs. The returned
    // displayer belongs to the scene object.
    UpgradeDisplayer& Displayer(AbstractUpgrade& upgrade, bool useAd) {
        SceneObject& object = scene().CreateObject("Buy");
        button = &object.AddComponent<Button>();
        auto& displayer = object.AddComponent<UpgradeDisplayer>();
        displayer._currentUpgrade = &upgrade;
        displayer._upgradeButton = button;
        displayer._costText = &scene().CreateObject("Cost", &object).AddComponent<Text>();
        displayer._valueText = &scene().CreateObject("Value", &object).AddComponent<Text>();
        displayer._useAd = useAd;
        Frames(1);
        return displayer;
    }
    Button* button = nullptr;
};

TEST_F(BuyButton, MoneyExactlyTheCostBuysAndLeavesNothing) {
    auto& production = Make<ProductionUpgrade>();
    UpgradeDisplayer& displayer = Displayer(production, false);
    // Exactly the price of level 0, the smallest amount that can buy.
    SetMoney(100);
    displayer.TryBuyUpgrade();
    EXPECT_EQ(MoneyNow(), 0);
    EXPECT_EQ(production.Count(), 1);
    EXPECT_EQ(engine.Prefs().GetInt("Production_Upgrade"), 1);
    // Short of the next level's 190 and no ad allowed: nothing to buy.
    EXPECT_EQ(displayer._costText->GetText(), UpgradeDisplayer::c_maxCostText);
    EXPECT_FALSE(button->interactable);
}

TEST_F(BuyButton, ShortOfMoneyWithoutAdsBuysNothing) {
    auto& production = Make<ProductionUpgrade>();
    UpgradeDisplayer& displayer = Displayer(production, false);
    // One short of the price, with ads off, so neither way of paying is open.
    SetMoney(99);
    displayer.TryBuyUpgrade();
    EXPECT_EQ(MoneyNow(), 99);
    EXPECT_EQ(production.Count(), 0);
}

TEST_F(BuyButton, TheMoneyLookShowsTextAndPrice) {
    auto& startUnits = Make<StartUnitUpgrade>();
    UpgradeDisplayer& displayer = Displayer(startUnits, true);
    // Ads are allowed here too, but money that covers the price comes first: the button shows 100
    // and not the ad text.
    SetMoney(500);
    EXPECT_EQ(displayer._valueText->GetText(), "10 Units");
    EXPECT_EQ(displayer._costText->GetText(), "100");
    EXPECT_TRUE(button->interactable);
}

TEST_F(BuyButton, ShortOfMoneyWithAdsShowsAnAdButtonThatWaitsForAnAd) {
    auto& startUnits = Make<StartUnitUpgrade>();
    UpgradeDisplayer& displayer = Displayer(startUnits, true);
    // No frame runs between this write and the checks, so the display has to follow the money
    // change by itself.
    SetMoney(10);
    EXPECT_EQ(displayer._costText->GetText(), UpgradeDisplayer::c_adCostText);
    // No ad manager in this scene: no ad is loaded.
    EXPECT_FALSE(button->interactable);
}
}  // namespace
