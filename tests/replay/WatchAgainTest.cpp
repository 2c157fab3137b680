// "Watch again" on the real world map's end screens: a tap plays the battle just ended again over
// the whole screen at the designer's speeds, its Back button and Escape lead back to the end
// screen, which goes on as before, and nothing the player keeps changes while the replay plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "economy/IncomeUpgrade.h"
#include "economy/Money.h"
#include "platform/core/Math.h"
#include "replay/ReplayViewer.h"
#include "scenes/RegionsSceneFixture.h"
#include "shell/EndStageController.h"
#include "worldmap/model/WorldState.h"

using Tamber::Balance::GameManager;
namespace fs = std::filesystem;

namespace {
// Long enough for a battle to have moved before its end, short enough for a quick test.
constexpr double c_battleSeconds = 3;
constexpr double c_longestReplaySeconds = 60;

// Every file the game keeps in its data folder (the log aside, which is no store), as bytes.
std::map<std::string, std::string> StoredFiles(const fs::path& dataDir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), dataDir).generic_string();
        if (name.starts_with("borderfall.log")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[name] = bytes.str();
    }
    return files;
}

// What the campaign holds of the battle just ended, which a replay must leave alone.
struct CampaignState {
    int level = 0, money = 0, playerProvinces = 0;
    const GameManager* manager = nullptr;
    const Region* battleArea = nullptr;
    const WorldState* world = nullptr;
    bool operator==(const CampaignState&) const = default;
};

class WatchAgain : public RegionsSceneFixture {
protected:
    // A battle fought for a few seconds, then won (the debug win) or lost, up to its end screen.
    void EndBattle(bool won) {
        engine.Scenes().LoadScene(RegionsScene::Name);
        Frames(2);
        AttackFirstTarget();
        Seconds(c_battleSeconds);
        if (won)
            PressKey(KeyCode::F1);
        else
            GameManager::Instance->StartRoutine(GameManager::Instance->Lose());
        // The win's plain reward shows a moment after its screen.
        Seconds(4);
    }
    ReplayViewer& Viewer() { return *engine.GetScene().FindObjectOfType<ReplayViewer>(); }
    // A tap on the visible element of that name; false when none shows.
    bool Tap(const std::string& name) {
        const UiElementInfo* element = Shown(name);
        if (!element || !element->interactable) return false;
        TapScreen(element->screenRect.Center());
        return true;
    }
    void PlayToTheEnd() {
        for (double s = 0; s < c_longestReplaySeconds && !Viewer().Over(); s += 0.5) Seconds(0.5);
    }
    CampaignState Campaign() const {
        return {Level::Current(),
                Money::MoneyCount(),
                WorldState::PlayerProvinceCount(),
                GameManager::Instance.Get(),
                GameManager::CurrentRegion.Get(),
                WorldState::Current.Get()};
    }
    // The end screen's way on: the win's plain reward (shown a moment after the screen), or the
    // loss's Continue.
    const char* WayOn(bool won) const { return won ? "WinNext" : "Continue"; }
};

class WatchAgainAfter : public WatchAgain, public testing::WithParamInterface<bool> {};

TEST_P(WatchAgainAfter, PlaysTheBattleAgainWithoutWritingAStoreOrTouchingTheCampaign) {
    const bool won = GetParam();
    EndBattle(won);
    ASSERT_TRUE(Shown(WayOn(won)));
    // The map keeps what the first touch after a battle passes of its tutorials, whatever the
    // touch is on: that is the end screen's own, not the replay's.
    TapScreen({1, 1});
    const auto files = StoredFiles(engine.DataDir());
    ASSERT_TRUE(files.contains("save.json"));
    ASSERT_TRUE(files.contains("preferences.json"));
    const CampaignState campaign = Campaign();

    ASSERT_TRUE(Tap(ReplayViewer::c_watchButton));
    ASSERT_TRUE(Viewer().Watching());
    EXPECT_FALSE(Shown(WayOn(won))) << "the replay covers the end screen";
    EXPECT_TRUE(Shown(ReplayViewer::c_backButton));
    ASSERT_TRUE(Tap(ReplayViewer::c_speedButton));
    PlayToTheEnd();

    EXPECT_TRUE(Viewer().Over());
    EXPECT_GT(Viewer().FramesPlayed(), int64_t(c_battleSeconds * 60));
    EXPECT_TRUE(Shown("ReplayOver"));
    EXPECT_EQ(StoredFiles(engine.DataDir()), files);
    EXPECT_EQ(Campaign(), campaign);
    ASSERT_TRUE(Tap(ReplayViewer::c_backButton));
    EXPECT_EQ(StoredFiles(engine.DataDir()), files);
    EXPECT_EQ(Campaign(), campaign);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, WatchAgainAfter, testing::Bool(),
                         [](const auto& info) { return info.param ? "won" : "lost"; });

TEST_F(WatchAgain, TheToggleStepsBetweenTheSpeedsAndFourTimesPlaysFourFramesAFrame) {
    EndBattle(true);
    ASSERT_TRUE(Tap(ReplayViewer::c_watchButton));
    EXPECT_EQ(Shown(ReplayViewer::c_speedButton)->Label(), "Speed 1x");
    const int64_t start = Viewer().FramesPlayed();
    Frames(30);
    const int64_t atOne = Viewer().FramesPlayed() - start;
    EXPECT_NEAR(double(atOne), 30, 2);

    ASSERT_TRUE(Tap(ReplayViewer::c_speedButton));
    EXPECT_EQ(Shown(ReplayViewer::c_speedButton)->Label(), "Speed 4x");
    const int64_t fast = Viewer().FramesPlayed();
    Frames(30);
    EXPECT_NEAR(double(Viewer().FramesPlayed() - fast), 120, 8);

    ASSERT_TRUE(Tap(ReplayViewer::c_speedButton));
    EXPECT_EQ(Shown(ReplayViewer::c_speedButton)->Label(), "Speed 1x");
}

// The Back button or Escape, mid-replay: the end screen is back and goes on once, as before.
struct WayOutCase {
    const char* name;
    bool won;
    bool escape;
};

class WatchAgainWayOut : public WatchAgain, public testing::WithParamInterface<WayOutCase> {};

TEST_P(WatchAgainWayOut, LeadsBackToTheEndScreenWhichGoesOnOnce) {
    const WayOutCase& c = GetParam();
    EndBattle(c.won);
    ASSERT_TRUE(Tap(ReplayViewer::c_watchButton));
    Seconds(1);
    const int money = Money::MoneyCount();

    if (c.escape)
        PressKey(KeyCode::Escape);
    else
        ASSERT_TRUE(Tap(ReplayViewer::c_backButton));

    EXPECT_FALSE(Viewer().Watching());
    EXPECT_FALSE(Shown(ReplayViewer::c_backButton));
    ASSERT_TRUE(Tap(WayOn(c.won)));
    Tap(WayOn(c.won));
    Frames(3);
    EXPECT_TRUE(EndStageController::Instance->IsReturning());
    EXPECT_EQ(Money::MoneyCount() - money,
              c.won ? Mathf::RoundToInt(RegionFractionsSystem::Instance->_income->Value()) : 0);
    Seconds(10);
    EXPECT_FALSE(GameManager::CurrentRegion) << "the map is back";
}

INSTANTIATE_TEST_SUITE_P(Cases, WatchAgainWayOut,
                         testing::Values(WayOutCase{"WonBack", true, false},
                                         WayOutCase{"WonEscape", true, true},
                                         WayOutCase{"LostBack", false, false},
                                         WayOutCase{"LostEscape", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
