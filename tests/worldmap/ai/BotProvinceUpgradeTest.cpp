// The AI's province upgrades: as many attempts as the player's level when the map was loaded,
// lost on provinces the fraction no longer holds, three in four raising power.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "WorldAiFixture.h"

namespace {

class BotProvinceUpgradeTest : public WorldAiFixture {
protected:
    // `count` provinces of `owner` in a row, listed under country 1.
    Region& Row(int count, int owner) {
        std::vector<Spot> spots;
        for (int i = 0; i < count; ++i) spots.push_back({{float(i), 0}, owner});
        Region& row = AddRegion("Row", spots);
        Frac(1).Provinces = row.Provinces;
        return row;
    }
    static int Sum(const Region& region, int (Province::*level)() const) {
        int sum = 0;
        for (const ProvincePtr& p : region.Provinces) sum += ((*p).*level)();
        return sum;
    }
};

struct AttemptCase {
    const char* name;
    int level;
    int owner;  // of the provinces listed under country 1
    int wantLevels;
};

class UpgradeAttempts : public BotProvinceUpgradeTest,
                        public testing::WithParamInterface<AttemptCase> {};

TEST_P(UpgradeAttempts, OneLevelPerAttemptOnOwnProvinces) {
    const AttemptCase& c = GetParam();
    Region& row = Row(20, c.owner);
    AIGlobalMapManager& ai = MakeManager(c.level);
    ai._upgradeProvinces->UpgradeFraction(Frac(1), 1);
    EXPECT_EQ(Sum(row, &Province::PowerLevel) + Sum(row, &Province::IncomeLevel), c.wantLevels);
    EXPECT_EQ(row.SaveData.IsDirty, c.wantLevels > 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpgradeAttempts,
                         testing::Values(AttemptCase{"LevelZero", 0, 1, 0},
                                         AttemptCase{"LevelTwelve", 12, 1, 12},
                                         AttemptCase{"StaleEntries", 12, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BotProvinceUpgradeTest, ALevelWonLaterCountsFromTheNextVisit) {
    Region& row = Row(20, 1);
    AIGlobalMapManager& ai = MakeManager(2);
    Level::SetCurrent(9);
    ai._upgradeProvinces->UpgradeFraction(Frac(1), 1);
    EXPECT_EQ(Sum(row, &Province::PowerLevel) + Sum(row, &Province::IncomeLevel), 2);
}

// How many draws the generator made from `before` to `after`, when fewer than `most`.
std::optional<int> DrawsBetween(Random before, Random after, int most) {
    const float next[3] = {after.Value(), after.Value(), after.Value()};
    std::vector<float> seen;
    for (int i = 0; i < most + 3; ++i) seen.push_back(before.Value());
    for (int i = 0; i < most; ++i)
        if (seen[size_t(i)] == next[0] && seen[size_t(i) + 1] == next[1] &&
            seen[size_t(i) + 2] == next[2])
            return i;
    return std::nullopt;
}

// On the highest level the attempts would hold up the AI turn: they end once all is raised.
TEST_F(BotProvinceUpgradeTest, AttemptsEndOnceEveryOwnProvinceIsAtTheTop) {
    Region& row = Row(3, 1);
    AIGlobalMapManager& ai = MakeManager(Level::c_highest);
    const Random before = engine.GetRandom();
    ai._upgradeProvinces->UpgradeFraction(Frac(1), 1);
    for (const ProvincePtr& p : row.Provinces) {
        EXPECT_EQ(p->PowerLevel(), Province::c_maxLevel);
        EXPECT_EQ(p->IncomeLevel(), Province::c_maxLevel);
    }
    EXPECT_TRUE(DrawsBetween(before, engine.GetRandom(), 20000).has_value());
}

TEST_F(BotProvinceUpgradeTest, ThreeInFourRaisePower) {
    Region& row = Row(200, 1);
    AIGlobalMapManager& ai = MakeManager(200);
    ai._upgradeProvinces->UpgradeFraction(Frac(1), 1);
    const int power = Sum(row, &Province::PowerLevel);
    EXPECT_EQ(power + Sum(row, &Province::IncomeLevel), 200);
    EXPECT_GT(power, 130);
    EXPECT_LT(power, 170);
}

}  // namespace
