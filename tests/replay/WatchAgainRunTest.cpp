// "Watch again" reached by taps in the real game from a fresh start: the first battle is won, its
// end screen's button plays it again with the replay's controls over it, Escape leads back to the
// end screen, and the replay wrote nothing to the player's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameProcess.h"

namespace {
// Matches the whole name, and one element is enough. The dump must have a "ui" entry, since
// indexing a const document by a missing key is undefined.
bool Shows(const nlohmann::json& dump, const std::string& name) {
    return std::ranges::any_of(dump["ui"],
                               [&](const nlohmann::json& e) { return e["name"] == name; });
}

// The first element of that name decides. Without one the result is empty, so a missing button
// shows up as a failed comparison and not as an exception.
std::string ElementText(const nlohmann::json& dump, const std::string& name) {
    for (const nlohmann::json& e : dump["ui"])
        if (e["name"] == name) return e["text"];
    return "";
}
}  // namespace

TEST(WatchAgainRun, TheFirstBattleIsWatchedAgainAndLeftForItsEndScreen) {
    const GameProcess game;
    const std::string replay = game.File("replay.json").string();
    const std::string back = game.File("back.json").string();
    // One script drives the whole run, so both moments are dumped to files and checked once the
    // game has exited. F1 wins the battle after three seconds of play. The replay starts at 1x, so
    // a single click on ReplaySpeed gives the "Speed 4x" expected below. Escape comes after the
    // first dump, while the replay is still on screen.
    const auto script = game.WriteFile("watch.txt", GameProcess::FirstRunLines() +
                                                        "waitfor 10 IntroPanel\n"
                                                        "click IntroPanel\n"
                                                        "wait 3\n"
                                                        "key F1\n"
                                                        "waitfor 10 Watch again\n"
                                                        "click Watch again\n"
                                                        "click ReplaySpeed\n"
                                                        "wait 1\n"
                                                        "dump " +
                                                        replay +
                                                        "\n"
                                                        "key Escape\n"
                                                        "wait 0.5\n"
                                                        "dump " +
                                                        back + "\n");
    const GameRun run = game.Run({"--script", script.string()});
    // Must hold before the dumps are read: a script that stopped early may not have written them.
    ASSERT_EQ(run.status, 0) << run.output;

    const nlohmann::json during = game.ReadJson("replay.json");
    EXPECT_TRUE(Shows(during, "ReplayBack"));
    EXPECT_EQ(ElementText(during, "ReplaySpeed"), "Speed 4x");
    EXPECT_FALSE(Shows(during, "Watch again")) << "the replay covers the end screen";
    const nlohmann::json after = game.ReadJson("back.json");
    EXPECT_FALSE(Shows(after, "ReplayBack"));
    EXPECT_TRUE(Shows(after, "Watch again"));
    EXPECT_TRUE(Shows(after, "WinBonus"));
    // Compares the state during the replay with the state after leaving it, so a replay that saved
    // anything on its way out would show here.
    EXPECT_EQ(during["save"], after["save"]);
    EXPECT_EQ(during["preferences"], after["preferences"]);
}
