// `borderfall --replay FILE` refuses a file from another build with the reason and exit 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProcess.h"

namespace fs = std::filesystem;

TEST(ReplayCommand, RefusesAReplayOfAnotherBuild) {
    const GameProcess game;
    const fs::path file = game.WriteFile(
        "foreign.json",
        R"({"format": "borderfall-replay", "version": 1, "entries": {"build": "0.0.1-elsewhere"}})");
    const GameRun replay = game.Run({"--replay", file.string()});
    EXPECT_EQ(replay.status, 1) << replay.output;
    EXPECT_NE(replay.output.find("was recorded by Borderfall 0.0.1-elsewhere"), std::string::npos)
        << replay.output;
}

// Battles recorded in the live game, on the world map with the bot's taps, replay the same from
// their files: their start, their random draws and their clocks are what the replay makes them.
TEST(ReplayCommand, BattlesOfAnAutoplayRunReplayTheSame) {
    const GameProcess game;
    const GameRun played = game.Run({"--headless", "--autoplay", "--battles", "6", "--seed", "7"});
    ASSERT_EQ(played.status, 0) << played.output;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(game.DataDir() / "replays"))
        files.push_back(entry.path());
    std::ranges::sort(files);
    ASSERT_EQ(files.size(), 6u);
    for (const fs::path& file : files) {
        const GameRun replay = game.Run({"--replay", file.string()});
        EXPECT_EQ(replay.status, 0) << file.filename() << ": " << replay.output;
        EXPECT_NE(replay.output.find("replay: the replay ended the same"), std::string::npos)
            << replay.output;
    }
}
