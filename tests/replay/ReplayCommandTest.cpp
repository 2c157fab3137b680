// `borderfall --replay FILE` refuses a file from another build with the reason and exit 1.
#include <gtest/gtest.h>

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
