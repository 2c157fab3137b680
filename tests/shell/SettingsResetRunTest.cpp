// A reset from the world map's settings, played through the real game on a stored game: the
// settings open from the map, music goes off, the reset asks first and then forgets every
// preference (so money, level and the switches start over) while the world map stays as stored.
#include <gtest/gtest.h>

#include "app/GameProcess.h"

namespace {
// A first run that picks France, so the next one continues a stored game.
void StartAGame(const GameProcess& game) {
    const auto script = game.WriteFile("first-run.txt", GameProcess::FirstRunLines() + "wait 2\n");
    const GameRun run =
        game.Run({"--script", script.string(), "--dump", game.File("stored.json").string()});
    ASSERT_EQ(run.status, 0) << run.output;
}

TEST(SettingsReset, FromTheMapForgetsThePreferencesAndKeepsTheWorld) {
    const GameProcess game;
    ASSERT_NO_FATAL_FAILURE(StartAGame(game));
    const nlohmann::json stored = game.ReadJson("stored.json")["save"];
    ASSERT_TRUE(stored.contains("France_REGION_SAVE_DATA"));

    const auto script = game.WriteFile("reset.txt",
                                       "waitfor 20 OpenSettings\n"
                                       "click OpenSettings\n"
                                       "waitfor 5 Music\n"
                                       "click Music\n"
                                       "dump " +
                                           game.File("music-off.json").string() +
                                           "\n"
                                           "click ResetProgress\n"
                                           "waitfor 5 ConfirmReset\n"
                                           "click ConfirmReset\n"
                                           "wait 3\n");
    const GameRun run = game.Run({"--script", script.string(), "--pref", "Level=1", "--pref",
                                  "Money=700", "--pref", "ColoredMap=1", "--pref", "Voices=1",
                                  "--dump", game.File("reset.json").string()});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(game.ReadJson("music-off.json")["preferences"]["Music"], 1);

    const nlohmann::json reset = game.ReadJson("reset.json");
    EXPECT_EQ(reset["scene"], "Regions");
    const nlohmann::json& prefs = reset["preferences"];
    EXPECT_EQ(prefs.value("Level", 0), 0);
    EXPECT_EQ(reset["game"]["economy"]["money"], 100);
    EXPECT_FALSE(prefs.contains("ColoredMap"));
    // The map's settings store the switches afresh, on.
    EXPECT_EQ(prefs["Music"], 0);
    EXPECT_EQ(prefs["Voices"], 0);
    for (const auto& [key, value] : stored.items())
        if (key.ends_with("_REGION_SAVE_DATA")) EXPECT_EQ(reset["save"][key], value) << key;
}
}  // namespace
