// A fresh install played through the real game as a script: the first battle opens with its
// intro panel, a tap sends it away, the win brings the map of level 1 with the hand over an
// attack button.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameProcess.h"

namespace {
// Looks for an exact name among the entries under "ui". The dump is const, and nlohmann's const
// operator[] does not add a missing key, so "ui" and the entries' "name" must be present.
bool Shows(const nlohmann::json& dump, const std::string& name) {
    return std::ranges::any_of(dump["ui"],
                               [&](const nlohmann::json& e) { return e["name"] == name; });
}
}  // namespace

// One run of the game yields three snapshots: two written by the script, before and after the tap
// on the panel, and a last one asked for on the command line, which shows the next map.
TEST(FreshInstallTutorials, TheIntroTheArrowAndTheHandOnTheNextMap) {
    const GameProcess game;
    const std::string intro = game.File("intro.json").string();
    const std::string arrow = game.File("arrow.json").string();
    // The waits give each screen time to appear before the next step. The script presses F1 to
    // reach the win screen, whose button leads on to the map.
    const auto start = game.WriteFile("start.txt", GameProcess::FirstRunLines() +
                                                       "wait 5\n"
                                                       "dump " +
                                                       intro +
                                                       "\n"
                                                       "click IntroPanel\n"
                                                       "wait 0.5\n"
                                                       "dump " +
                                                       arrow +
                                                       "\n"
                                                       "key F1\n"
                                                       "wait 3\n"
                                                       "click WinNext\n"
                                                       "waitfor 30 Play\n"
                                                       "click Play\n"
                                                       "wait 2\n");
    // A fixed seed keeps the run repeatable.
    const GameRun first = game.Run(
        {"--seed", "2", "--script", start.string(), "--dump", game.File("hand.json").string()});
    // Stops here if the game failed, since the snapshots read below may then not exist; the game's
    // output is printed to explain it.
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_TRUE(Shows(game.ReadJson("intro.json"), "IntroPanel"));
    EXPECT_FALSE(Shows(game.ReadJson("arrow.json"), "IntroPanel"));
    // A missing key counts as false, so a save that has never recorded the tutorial passes as
    // unfinished.
    EXPECT_FALSE(game.ReadJson("arrow.json")["save"].value("TUTOR_FINISH", false));
    const nlohmann::json hand = game.ReadJson("hand.json");
    EXPECT_EQ(hand["preferences"]["Level"], 1);
    EXPECT_TRUE(Shows(hand, "TapHintText"));
}
