// The battle's level events on the direct road: their parameters, the tutorial stages of the
// first battle, the all-time start count and the battle time since the scene loaded.
#include <gtest/gtest.h>

#include "analytics/AnalyticEventDispatcher.h"
#include "analytics/AnalyticsFixture.h"
#include "platform/store/PreferenceStore.h"
#include "worldmap/model/Level.h"

namespace {
using nlohmann::json;

// The tests call the static dispatcher as a battle would and compare the reports it sends with the
// full parameter set built here. Start and finish share these parameters, and a finish adds its
// result, time, progress and continue fields. The start count is kept in the preferences, and the
// battle time runs from the last scene load, which the fixture has the dispatcher watch. Time is
// moved by hand, so the expected seconds are exact.
json LevelParams(int level, int count) {
    return {{"level_number", level},  {"level_name", "level_" + std::to_string(level)},
            {"level_count", count},   {"level_diff", "normal"},
            {"level_loop", 1},        {"level_random", true},
            {"level_type", "normal"}, {"game_mode", "endless"}};
}

class LevelEvents : public AnalyticsFixture {
protected:
    // Scene timing is hooked up before any test loads a scene, so that load can serve as the start
    // of the battle time.
    LevelEvents() {
        engine.Scenes().Register("Regions", 2, [](Engine&) {});
        AnalyticEventDispatcher::TimeScenes(engine);
    }
    void LoadRegions() {
        engine.Scenes().LoadScene("Regions");
        engine.Tick(0);
    }
    // Game seconds in steps that add up exactly.
    void Play(double seconds) {
        // A quarter second has an exact binary form, so 2.5 s is ten steps with no drift. An
        // inexact step could push the sum off the half that the rounding cases need.
        for (double t = 0; t < seconds; t += 0.25) engine.Tick(0.25f);
    }
};

// With no level chosen and no stored count, the battle is level 0 with count 1. Each tutorial
// stage is reported just before the level event it belongs to.
TEST_F(LevelEvents, FirstBattleIsTheTutorial) {
    AnalyticEventDispatcher::LevelStartEvent();
    AnalyticEventDispatcher::LevelFinishEvent(0, false);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].name, "tutorial_start");
    EXPECT_EQ(reports[0].params, json({{"tutorial_stage", 1}}));
    EXPECT_EQ(reports[1].name, "level_start");
    EXPECT_EQ(reports[1].params, LevelParams(0, 1));
    EXPECT_EQ(reports[2].name, "tutorial_start");
    EXPECT_EQ(reports[2].params, json({{"tutorial_stage", 2}}));
    EXPECT_EQ(reports[3].name, "level_finish");
    EXPECT_EQ(reports[3].params["result"], "lose");
}

// The stored 6 becomes 7 at the start and is saved; the finish reports the same 7 without counting
// again. No game time passes, so the time is 0.
TEST_F(LevelEvents, LaterBattleCountsStartsAndReportsItsEnd) {
    engine.Prefs().SetInt(AnalyticEventDispatcher::c_levelStartCountKey, 6);
    Level::SetCurrent(3);
    AnalyticEventDispatcher::LevelStartEvent();
    AnalyticEventDispatcher::LevelFinishEvent(100, true);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].name, "level_start");
    EXPECT_EQ(reports[0].params, LevelParams(3, 7));
    json finish = LevelParams(3, 7);
    finish.update({{"result", "win"}, {"time", 0}, {"progress", 100}, {"continue", 0}});
    EXPECT_EQ(reports[1].name, "level_finish");
    EXPECT_EQ(reports[1].params, finish);
    EXPECT_EQ(engine.Prefs().GetInt(AnalyticEventDispatcher::c_levelStartCountKey), 7);
}

struct TimeCase {
    const char* name;
    double beforeLoad, afterLoad;
    int wantTime;
};

class BattleTime : public LevelEvents, public testing::WithParamInterface<TimeCase> {};

TEST_P(BattleTime, CountsFromTheSceneLoadRoundingHalvesToEven) {
    const auto& c = GetParam();
    Play(c.beforeLoad);
    LoadRegions();
    Play(c.afterLoad);
    Level::SetCurrent(1);
    AnalyticEventDispatcher::LevelFinishEvent(100, true);
    EXPECT_EQ(Reports().back().params["time"], c.wantTime);
}

// Halves go to the even neighbour: 2.5 gives 2 where rounding up would give 3, and 3.5 gives 4
// where cutting off would give 3. The 10 and 4 seconds played before the load must not show in the
// result.
INSTANTIATE_TEST_SUITE_P(Times, BattleTime,
                         testing::Values(TimeCase{"TwoAndAHalf", 10, 2.5, 2},
                                         TimeCase{"ThreeAndAHalf", 0, 3.5, 4},
                                         TimeCase{"JustOverHalf", 4, 2.75, 3}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
