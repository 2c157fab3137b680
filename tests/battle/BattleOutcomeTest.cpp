// The battle controller: the balance row of a level, the outcome decided on node owners and on
// enemy units still in flight and checked on its clock, the level counter written after the
// land, the saves, the rate-us window after a win, and the once-per-level event.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "battle/NewLevelSystem.h"
#include "economy/BalanceSetting.h"
#include "platform/input/Input.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "services/RateUsWindow.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"

using Tamber::Balance::GameManager;

class BattleOutcome : public BattleFixture {
protected:
    void SetUp() override {
        BuildBattle();
        Manager().OnWinEvent.AddListener([this] { ++wins; });
        Manager().OnLoseEvent.AddListener([this] { ++losses; });
    }
    int wins = 0, losses = 0;
};

TEST_F(BattleOutcome, WinWaitsForTheLastEnemyUnitInFlight) {
    // The player at 0 and far below at 2, the AI's only node close by; of the two unowned
    // provinces one turns viking (3) and one is left neutral (4).
    Launch({{{0, 0}, 0}, {{1, 0}, 1}, {{1, -7}, 0}, {{0, 1.2f}, -1}, {{-3, 0}, -1}});
    Node& enemy = NodeAt(1);
    Node& viking = NodeAt(3);
    ASSERT_EQ(viking.Fraction(), 999);
    enemy.SetUnitCount(2);
    enemy.SendUnitsTo(NodeAt(2));  // one unit, 4.4 s out
    Frames(2);
    Hold(enemy, 1);
    Hold(viking, 1);
    NodeAt(0).SetUnitCount(20);
    NodeAt(0).SendUnitsTo(enemy);
    NodeAt(0).SendUnitsTo(viking);
    Seconds(2);
    ASSERT_EQ(enemy.Fraction(), 0);
    ASSERT_EQ(viking.Fraction(), 0);
    EXPECT_EQ(NodeAt(4).Fraction(), -1);
    EXPECT_EQ(Level::Current(), 0);
    EXPECT_FALSE(Log::Contains("Win!"));
    Region& area = *GameManager::CurrentRegion;
    area.SaveData.IsDirty = true;
    while (!ActiveUnits(1).empty()) Frames(1);
    Seconds(0.4);
    EXPECT_TRUE(Log::Contains("Win!"));
    EXPECT_EQ(wins, 0);
    Seconds(0.5);
    EXPECT_EQ(Level::Current(), 1);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_TRUE(engine.Saves().KeyExists(area.SaveKey()));
    EXPECT_FALSE(area.SaveData.IsDirty);
}

// Once the last AI base is taken the outcome waits on the enemy unit still flying, checked every
// 0.4 s from the capture: the win comes at the first check after the unit is gone.
TEST_F(BattleOutcome, WinComesAtTheFirstCheckAfterTheLastEnemyUnit) {
    Launch({{{0, 0}, 0}, {{1, 0}, 1}, {{1, -7}, 0}});
    Node& enemy = NodeAt(1);
    enemy.SetUnitCount(2);
    enemy.SendUnitsTo(NodeAt(2));  // one unit, 4.4 s out
    Frames(2);
    Hold(enemy, 1);
    // Taken about 5.4 s before the flying unit is gone: the checks then come 0.4 s apart at
    // 5.2 and 5.6 s, where a slower clock would only look again later.
    Seconds(0.35);
    NodeAt(0).SetUnitCount(20);
    NodeAt(0).SendUnitsTo(enemy);
    while (enemy.Fraction() != 0) Frames(1);
    const double captured = engine.GetTime().time;
    while (!ActiveUnits(1).empty()) Frames(1);
    const double lastUnitGone = engine.GetTime().time;
    while (!Log::Contains("Win!")) Frames(1);
    const double won = engine.GetTime().time;
    const double firstCheckAfter = captured + 0.4 * std::ceil((lastUnitGone - captured) / 0.4);
    EXPECT_NEAR(lastUnitGone - captured, 5.4, 0.15);
    EXPECT_NEAR(won, firstCheckAfter, 1.5 / 60);
}

// The land is written before the level, so a run that ends in between plays the level again
// with the land; the rate-us window and the win's listeners already see the new level.
TEST_F(BattleOutcome, WinWritesTheLandBeforeTheLevelAndAsksForARating) {
    // A window that opens from level 1 on: asked before the level counts the win, it stays shut.
    SceneObject& view = scene().CreateObject("Rate Us View");
    view.SetActive(false);
    auto& rateUs = scene().CreateObject("Rate Us").AddComponent<RateUsWindow>();
    rateUs._view = &view;
    rateUs._minLevel = 1;
    Frames(1);
    Launch({{{0, 0}, 0}, {{3, 0}, 1}});
    Region& area = *GameManager::CurrentRegion;
    area.SaveData.IsDirty = true;
    int levelAtWin = -1;
    bool landAtWin = false;
    Manager().OnWinEvent.AddListener([&] {
        levelAtWin = Level::Current();
        landAtWin = !area.SaveData.IsDirty;
    });
    ASSERT_TRUE(Manager().WinRunningBattle());
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        if (Level::Current() > 0) EXPECT_FALSE(area.SaveData.IsDirty) << "frame " << frame;
    }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(levelAtWin, 1);
    EXPECT_TRUE(landAtWin);
    EXPECT_TRUE(view.ActiveSelf());
}

// A loss writes the map too: what changed during the battle is kept.
TEST_F(BattleOutcome, LossSavesTheLand) {
    Launch({{{0, 0}, 0}, {{3, 0}, 1}});
    Region& area = *GameManager::CurrentRegion;
    area.SaveData.IsDirty = true;
    Manager().StartRoutine(Manager().Lose());
    Seconds(0.6);
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(area.SaveData.IsDirty);
    EXPECT_TRUE(engine.Saves().KeyExists(area.SaveKey()));
}

TEST_F(BattleOutcome, LossComesWhileThePlayersOwnUnitsStillFly) {
    Launch({{{0, 0}, 0}, {{1, 0}, 1}, {{-9, 0}, -1}, {{0, 4}, -1}});
    Node& player = NodeAt(0);
    player.SetUnitCount(2);
    player.SendUnitsTo(NodeAt(2));  // one unit, 5.6 s out
    Frames(2);
    NodeAt(1).SetUnitCount(10);
    NodeAt(1).SendUnitsTo(player);
    Seconds(3);
    EXPECT_EQ(player.Fraction(), 1);
    EXPECT_TRUE(Log::Contains("Lose!"));
    EXPECT_EQ(ActiveUnits(0).size(), 1u);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(Level::Current(), 0);
}

TEST_F(BattleOutcome, SecondOutcomeIsIgnoredAndF1WinsOnlyARunningBattle) {
    const auto pressF1 = [this] {
        engine.GetInput().FeedKey(KeyCode::F1, true);
        Frames(1);
        engine.GetInput().FeedKey(KeyCode::F1, false);
        Seconds(1);
    };
    pressF1();
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(Level::Current(), 0);
    Launch({{{0, 0}, 0}, {{3, 0}, 1}});
    pressF1();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Level::Current(), 1);
    Manager().StartRoutine(Manager().Lose());
    Manager().StartRoutine(Manager().Win());
    Seconds(1);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(Level::Current(), 1);
}

TEST_F(BattleOutcome, StartSetsProvinceStateAndASecondLaunchDoesNothing) {
    int toProvince = 0;
    parts.state->ToProvince.AddListener([&toProvince] { ++toProvince; });
    Region& first = MakeArea({{{0, 0}, 0}, {{3, 0}, 1}});
    Launch(first);
    EXPECT_EQ(GameStateManager::CurrentGameState(), GameState::Province);
    EXPECT_EQ(toProvince, 1);
    const size_t nodes = Manager().Nodes.size();
    Launch({{{0, 5}, 0}, {{3, 5}, 2}});
    EXPECT_EQ(Manager().Nodes.size(), nodes);
    EXPECT_EQ(GameManager::CurrentRegion.Get(), &first);
}

// Rows wrap for the AI values and stop at the last row for the production rate; a negative
// stored level is held to 0 and plays the first rows.
struct RowCase {
    int level;
    int wantRow, wantGrowRow;
};

class BalanceRows : public BattleFixture, public testing::WithParamInterface<RowCase> {};

TEST_P(BalanceRows, PicksTheLevelsRows) {
    BattleSceneSettings settings = TestSettings();
    settings.Balance.Levels.resize(5);
    for (int i = 0; i < 5; ++i) {
        settings.Balance.Levels[size_t(i)].EnemyReaction = 100.f + float(i);
        settings.Balance.Levels[size_t(i)].EnemyGrowValue = 1.f + float(i);
    }
    BuildBattle(settings);
    Level::SetCurrent(GetParam().level);
    Launch({{{0, 0}, 0}, {{3, 0}, 1}});
    EXPECT_EQ(GameManager::CurrentBalance.EnemyReaction, 100.f + float(GetParam().wantRow));
    EXPECT_EQ(BalanceSetting::EnemyProductionBalanc, 1.f + float(GetParam().wantGrowRow));
}

INSTANTIATE_TEST_SUITE_P(Cases, BalanceRows,
                         testing::Values(RowCase{0, 0, 0}, RowCase{4, 4, 4}, RowCase{5, 0, 4},
                                         RowCase{7, 2, 4}, RowCase{-1, 0, 0}));

TEST_F(BattleOutcome, RecountHoldsEveryIdFromMinusOneUpToTheLargest) {
    Launch({{{0, 0}, 0}, {{3, 0}, 4}, {{0, 3}, 4}});
    const auto& table = GameManager::FractionCount;
    ASSERT_EQ(table.Count(), 6);
    for (int id = -1; id <= 4; ++id) EXPECT_TRUE(table.Contains(id)) << id;
    EXPECT_EQ(table.Get(4), 2);
    EXPECT_EQ(table.Get(2), 0);
}

class NewLevel : public BattleFixture {};

TEST_F(NewLevel, FiresOncePerNewLevelAndNeverOnLevelZero) {
    int fired = 0;
    const auto handle = NewLevelSystem::OnNewLevel.AddListener([&fired] { ++fired; });
    auto start = [this] {
        scene().CreateObject("New Level").AddComponent<NewLevelSystem>();
        Frames(1);
    };
    start();
    EXPECT_EQ(fired, 0);
    Level::SetCurrent(1);
    start();
    start();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(engine.Prefs().GetInt("PREV_LEVEL", -1), 1);
    NewLevelSystem::OnNewLevel.RemoveListener(handle);
}
