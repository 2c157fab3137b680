// The first run as a player plays it, through the real game: boot, terms, the data consent, a
// country found by typing part of its name and picked from the list, start; the world map then
// owns it, and the next run skips the selection.
#include <gtest/gtest.h>

#include "app/GameProcess.h"

TEST(FirstRun, PicksACountryFromTheListAndLandsOnTheWorldMapOwningIt) {
    const GameProcess game;
    const auto script =
        game.WriteFile("first-run.txt", GameProcess::FirstRunLines(" fRa") + "wait 2\n");
    const GameRun run =
        game.Run({"--script", script.string(), "--dump", game.File("first.json").string()});
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json first = game.ReadJson("first.json");
    EXPECT_EQ(first["scene"], "Regions");
    EXPECT_EQ(first["save"]["TUTOR_END"], true);
    EXPECT_EQ(first["save"]["FRAC_SELECTED"], true);
    EXPECT_EQ(first["save"]["GDRP_ACCEPTED"], true);
    const nlohmann::json& record = first["save"]["France_REGION_SAVE_DATA"];
    ASSERT_TRUE(record.is_object());
    ASSERT_FALSE(record["ProvChanges"].empty());
    for (const auto& change : record["ProvChanges"]) EXPECT_EQ(change["FractionId"], 0);

    const GameRun again =
        game.Run({"--headless", "--seconds", "4", "--dump", game.File("second.json").string()});
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(game.ReadJson("second.json")["scene"], "Regions");
    EXPECT_EQ(again.output.find("Scene GameStart"), std::string::npos);
}
