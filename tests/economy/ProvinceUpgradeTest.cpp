// The two province upgrades on a selected province: their prices and values by level, the level
// kept in the region's record (capped at 5, the record marked for saving, the purchase
// announced) and the button's "max" once nothing is left to buy.
#include <gtest/gtest.h>

#include "economy/Money.h"
#include "economy/ProvinceIncomeUpgrade.h"
#include "economy/ProvincePowerUpgrade.h"
#include "economy/UpgradeDisplayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "worldmap/WorldFixture.h"

namespace {

// Works on one region made for the test. Upgrade makes a component of the wanted kind and points
// it at the province at index 1, so the tests can read the level back from index 1 of the region's
// record. The region is held by reference and initialised in the constructor, before a test asks
// it for a province.
class ProvinceUpgradeTest : public WorldFixture {
protected:
    ProvinceUpgradeTest() : region(AddRegion("Alba", {0, 0, 0})) { region.Init(); }

    template <typename T>
    T& Upgrade() {
        T& upgrade = scene().CreateObject("Upgrade").AddComponent<T>();
        upgrade.Target = region.Provinces.at(1);
        return upgrade;
    }

    Region& region;
};

TEST_F(ProvinceUpgradeTest, ALevelWrittenPastFiveIsKeptAsFiveAndAnnounced) {
    auto& power = Upgrade<ProvincePowerUpgrade>();
    int bought = 0;
    power.OnUpgradeBuy.AddListener([&] { ++bought; });
    // Cleared first, so that the flag found set below can only come from SetCount.
    region.SaveData.IsDirty = false;
    power.SetCount(6);
    EXPECT_EQ(region.SaveData.ProvPower.at(1), 5);
    EXPECT_EQ(power.Count(), 5);
    EXPECT_TRUE(region.SaveData.IsDirty);
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(power.Condition());
}

// At level 2 the price is 100 + 2 * 100 = 300 and the value 10 + 2 * 10 = 30. The power level of
// the same province stays 0, as the two upgrades keep separate lists in the record.
TEST_F(ProvinceUpgradeTest, PriceAndValueGrowByAHundredAndTenALevel) {
    auto& income = Upgrade<ProvinceIncomeUpgrade>();
    income.SetCount(2);
    EXPECT_EQ(region.SaveData.ProvIncome.at(1), 2);
    EXPECT_EQ(region.SaveData.ProvPower.at(1), 0);
    EXPECT_EQ(income.Cost(), 300);
    EXPECT_FLOAT_EQ(income.Value(), 30);
    EXPECT_EQ(income.UpgradeText(), "30 Coin/Turn");
    EXPECT_EQ(income.AdPlacement(), "ad_reward_province_income_upgrade");
}

TEST_F(ProvinceUpgradeTest, WithoutASelectedProvinceNothingCanBeBought) {
    auto& power = Upgrade<ProvincePowerUpgrade>();
    // Clears the target that Upgrade has set, which is the state with no province selected.
    power.Target = nullptr;
    EXPECT_FALSE(power.IsActive());
    EXPECT_FALSE(power.Condition());
}

TEST_F(ProvinceUpgradeTest, AtLevelFiveTheButtonShowsMaxAndTakesNoMoney) {
    auto& power = Upgrade<ProvincePowerUpgrade>();
    power.SetCount(5);
    SceneObject& object = scene().CreateObject("Buy");
    auto& button = object.AddComponent<Button>();
    auto& displayer = object.AddComponent<UpgradeDisplayer>();
    displayer._currentUpgrade = &power;
    displayer._upgradeButton = &button;
    displayer._costText = &scene().CreateObject("Cost", &object).AddComponent<Text>();
    displayer._useAd = true;
    // Far more than a level costs, and ads are allowed as well, so only the top level can be what
    // stops the purchase.
    Money::SetMoneyCount(5000);
    // No frame runs in this test, so the display is refreshed by hand once everything is wired.
    displayer.UpdateInfo();
    EXPECT_EQ(displayer._costText->GetText(), UpgradeDisplayer::c_maxCostText);
    EXPECT_FALSE(button.interactable);
    displayer.TryBuyUpgrade();
    EXPECT_EQ(Money::MoneyCount(), 5000);
}
}  // namespace
