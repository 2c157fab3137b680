// The stored game of tests/presets/outbreak, played by the built game: the player holds a quarter
// of the world, so the map opens with the outbreak window; its OK gives a whole region to the
// first zombies and stores the outbreak, and the bot then plays on through the zombies' turns.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/GameProcess.h"

namespace {
std::filesystem::path Preset() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "presets" / "outbreak";
}

void LoadPreset(const GameProcess& game) {
    std::filesystem::create_directories(game.DataDir());
    std::filesystem::copy(Preset(), game.DataDir(), std::filesystem::copy_options::recursive);
}

bool Shows(const nlohmann::json& dump, const std::string& name) {
    for (const auto& element : dump["ui"])
        if (element["name"] == name) return true;
    return false;
}

int StoredProvincesOf(const nlohmann::json& save, int fraction) {
    int owned = 0;
    for (const auto& [key, entry] : save.items())
        if (key.ends_with("_REGION_SAVE_DATA"))
            for (const auto& change : entry["ProvChanges"])
                owned += change["FractionId"] == fraction;
    return owned;
}
}  // namespace

TEST(OutbreakPreset, OpensOnTheOutbreakWindowAndItsOkLetsTheZombiesRise) {
    const GameProcess game;
    LoadPreset(game);
    const GameRun look =
        game.Run({"--headless", "--seconds", "3", "--dump", game.File("look.json").string()});
    ASSERT_EQ(look.status, 0) << look.output;
    const nlohmann::json before = game.ReadJson("look.json");
    EXPECT_TRUE(Shows(before, "BaseZombiesEventPopUp")) << look.output;
    EXPECT_EQ(StoredProvincesOf(before["save"], 67), 0);

    game.WriteFile("ok.txt", "waitfor 5 Ok\nclick Ok\nwait 3\n");
    const GameRun ok = game.Run({"--headless", "--script", game.File("ok.txt").string(), "--dump",
                                 game.File("ok.json").string()});
    ASSERT_EQ(ok.status, 0) << ok.output;
    const nlohmann::json after = game.ReadJson("ok.json");
    EXPECT_EQ(after["save"]["IS_ZOMBIE_STARTED"], true);
    EXPECT_GT(StoredProvincesOf(after["save"], 67), 0);
    EXPECT_FALSE(Shows(after, "BaseZombiesEventPopUp"));

    const GameRun played = game.Run({"--headless", "--autoplay", "--battles", "2"});
    ASSERT_EQ(played.status, 0) << played.output;
    EXPECT_NE(played.output.find("% of the world"), std::string::npos) << played.output;
}
