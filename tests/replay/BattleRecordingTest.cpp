// Battles recorded as a player plays them, kept as files and played again in a fresh engine:
// each replay ends on the recorded frame with the recorded outcome and board. A replay that goes
// apart says where, and a damaged or foreign file is refused before anything plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleFixture.h"
#include "economy/BalanceSetting.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "replay/BattleRecorder.h"
#include "replay/BattleReplayer.h"
#include "replay/ReplayFile.h"
#include "scenes/BattleScene.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/Level.h"

using Tamber::Balance::GameManager;
namespace fs = std::filesystem;

namespace {
constexpr const char* c_build = "test-build";
constexpr int c_maxFrames = 60 * 600;

// A drag on `frame` across the nodes of `path` (indices), let go over the last one.
struct ScriptedDrag {
    int frame;
    std::vector<size_t> path;
};

struct RecordedBattleCase {
    const char* name;
    bool aggressive;  // the battle AI attacks and may take the player's last node
    std::vector<AreaProvince> area;
    std::vector<ScriptedDrag> drags;
    const char* outcome;
    int debugWin = 0;  // the frame F1 is pressed on, none at 0
    // The count of nodes per fraction that earlier battles of the run left behind.
    std::vector<std::pair<int, int>> earlierCounts = {};
};

void PrintTo(const RecordedBattleCase& c, std::ostream* os) {
    *os << c.name;
}

BattleSceneSettings Settings(bool aggressive) {
    BattleSceneSettings settings = BattleFixture::TestSettings();
    if (!aggressive) return settings;
    LevelBalanceSave row;
    row.EnemyAgression = 0.9f;
    row.EnemyToPlayerAgression = 0.9f;
    row.EnemyReaction = 0.5f;
    row.CanKillPlayer = true;
    settings.Balance.Levels = {row, row};
    return settings;
}

const std::vector<RecordedBattleCase> c_battles = {
    {"Won", false, {{{-1, 0}, 0, 6}, {{1, 0}, 1, 0}}, {{20, {0, 1}}}, "win"},
    {"WonAfterTwoAttacks",
     false,
     {{{-1, 1}, 0, 4}, {{1, 1}, 1, 0}, {{1, -1}, 1, 0}},
     {{20, {0, 1}}, {400, {0, 2}}, {700, {1, 2}}},
     "win"},
    {"MultiSelectDrag",
     false,
     {{{-1, 1}, 0, 3}, {{-1, -1}, 0, 3}, {{1, 0}, 1, 0}},
     {{30, {0, 1, 2}}},
     "win"},
    {"Lost", true, {{{-2, 0}, 0, 0}, {{0, 1}, 1, 8}, {{0, -1}, 1, 8}, {{2, 0}, 1, 8}}, {}, "lose"},
    {"DebugWin", false, {{{-1, 0}, 0, 0}, {{1, 0}, 1, 6}}, {}, "win", 60},
    {"LostAfterEarlierBattles",
     true,
     {{{-2, 0}, 0, 0}, {{0, 1}, 1, 8}, {{0, -1}, 2, 8}, {{2, 0}, 2, 8}},
     {},
     "lose",
     0,
     {{7, 0}, {2, 1}}},
};

class RecordedBattle : public BattleFixture,
                       public testing::WithParamInterface<RecordedBattleCase> {
protected:
    BattleRecord RecordBattle(const RecordedBattleCase& c) {
        Level::SetCurrent(1);
        BuildBattle(Settings(c.aggressive));
        for (const auto& [fraction, count] : c.earlierCounts)
            GameManager::FractionCount[fraction] = count;
        BattleRecorder& recorder = scene().CreateObject("Recorder").AddComponent<BattleRecorder>();
        recorder.Bind(Manager(), *parts.camera, c_build);
        Launch(c.area);
        for (const ScriptedDrag& drag : c.drags) {
            while (recorder.Frame() < drag.frame && !recorder.Finished()) Frames(1);
            std::vector<Vector2> path;
            for (size_t node : drag.path) path.push_back(NodeAt(node).WorldPosition());
            if (!recorder.Finished()) Drag(path);
        }
        if (c.debugWin) PressF1On(recorder, c.debugWin);
        while (!recorder.Finished() && recorder.Frame() < c_maxFrames) Frames(1);
        return recorder.Record();
    }

    void PressF1On(const BattleRecorder& recorder, int frame) {
        while (recorder.Frame() + 1 < frame && !recorder.Finished()) Frames(1);
        engine.GetInput().FeedKey(KeyCode::F1, true);
        Frames(1);
        engine.GetInput().FeedKey(KeyCode::F1, false);
    }

    // A fresh engine with the same battle scene, as `borderfall --replay` starts.
    ReplayVerdict Replay(const BattleRecord& record, bool aggressive) {
        GameManager::CurrentRegion = nullptr;
        GameManager::FractionCount.Clear();
        BalanceSetting::EnemyProductionBalanc = 1;
        Engine replay;
        BattleScene::Parts scene = BattleScene::Build(replay, Settings(aggressive));
        scene.regions->Fractions.resize(1000);
        replay.Run(1);
        BattleReplayer replayer(replay, *scene.manager, *scene.camera, *scene.regions);
        ReplayVerdict verdict = replayer.Play(record);
        GameManager::CurrentRegion = nullptr;
        return verdict;
    }

    fs::path Folder() { return engine.DataDir() / "replay-test"; }
};
}  // namespace

TEST_P(RecordedBattle, ReplaysFromItsFileToTheSameEnd) {
    const RecordedBattleCase& c = GetParam();
    const BattleRecord recorded = RecordBattle(c);
    ASSERT_EQ(recorded.outcome, c.outcome);
    ASSERT_FALSE(recorded.boards.empty());
    EXPECT_EQ(recorded.boards.back().frame, recorded.endFrame);

    const fs::path file = ReplayFile::Keep(Folder(), recorded);
    const ReplayRead read = ReplayFile::Read(file, c_build);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.record, recorded);

    const ReplayVerdict verdict = Replay(read.record, c.aggressive);
    EXPECT_TRUE(verdict.same) << verdict.text;
    EXPECT_EQ(verdict.frame, recorded.endFrame);
}

// The same record with the player's pointer taken away goes another way, and the replay says
// on which frame and node the board first differed.
TEST_P(RecordedBattle, WithoutThePlayersInputSaysWhereItWentApart) {
    const RecordedBattleCase& c = GetParam();
    if (c.drags.empty()) GTEST_SKIP() << "no input to take away";
    BattleRecord record = RecordBattle(c);
    record.pointer.clear();
    const ReplayVerdict verdict = Replay(record, c.aggressive);
    EXPECT_FALSE(verdict.same);
    EXPECT_NE(verdict.text.find("went apart at frame"), std::string::npos) << verdict.text;
    EXPECT_NE(verdict.text.find("node"), std::string::npos) << verdict.text;
}

// The debug win is a key the replay presses too: without it the battle does not end as recorded.
TEST_P(RecordedBattle, WithoutTheDebugWinGoesApart) {
    const RecordedBattleCase& c = GetParam();
    if (!c.debugWin) GTEST_SKIP() << "no debug win";
    BattleRecord record = RecordBattle(c);
    ASSERT_EQ(record.keys, (std::vector<RecordedKey>{{c.debugWin, "F1"}}));
    record.keys.clear();
    const ReplayVerdict verdict = Replay(record, c.aggressive);
    EXPECT_FALSE(verdict.same);
    EXPECT_NE(verdict.text.find("no outcome, recorded win"), std::string::npos) << verdict.text;
}

INSTANTIATE_TEST_SUITE_P(Battles, RecordedBattle, testing::ValuesIn(c_battles),
                         [](const auto& info) { return std::string(info.param.name); });
