// The autoplay bot playing the built game from an empty data folder, in simulated time: it gets
// through the terms and the selection, wins raise the level and hand provinces over, the stores
// after each reload rebuild the same map, and a second run continues the stored game.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "app/GameProcess.h"

namespace {
struct BattleLine {
    int level;
    bool won;
    int before, atEnd, afterTurn;
};

std::vector<BattleLine> BattleLines(const std::string& output) {
    std::vector<BattleLine> lines;
    std::istringstream in(output);
    for (std::string text; std::getline(in, text);) {
        BattleLine line{};
        char outcome[8] = {};
        if (std::sscanf(text.c_str(),
                        "autoplay: battle %*d: level %d, %7[a-z], provinces %d -> %d, %d",
                        &line.level, outcome, &line.before, &line.atEnd, &line.afterTurn) != 5)
            continue;
        line.won = std::string(outcome) == "won";
        lines.push_back(line);
    }
    return lines;
}

// The provinces the region records give the player: the map a reload rebuilds.
int StoredPlayerProvinces(const nlohmann::json& save) {
    int owned = 0;
    for (const auto& [key, entry] : save.items())
        if (key.ends_with("_REGION_SAVE_DATA"))
            for (const auto& change : entry["ProvChanges"]) owned += change["FractionId"] == 0;
    return owned;
}

// Each battle starts where the last one's AI turn left the player; a win adds a level and
// provinces.
void ExpectCampaign(const std::vector<BattleLine>& lines, int firstLevel) {
    int level = firstLevel;
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("battle " + std::to_string(i + 1));
        EXPECT_EQ(lines[i].level, level);
        if (i > 0) {
            EXPECT_EQ(lines[i].before, lines[i - 1].afterTurn);
        }
        if (lines[i].won) {
            EXPECT_GT(lines[i].atEnd, lines[i].before);
        }
        level += lines[i].won ? 1 : 0;
    }
}

int Wins(const std::vector<BattleLine>& lines) {
    return int(std::ranges::count_if(lines, [](const BattleLine& l) { return l.won; }));
}
}  // namespace

TEST(Autoplay, PlaysFromAnEmptyFolderAndTheNextRunContinues) {
    const GameProcess game;
    const GameRun first = game.Run({"--headless", "--autoplay", "--battles", "2", "--country",
                                    "france", "--dump", game.File("first.json").string()});
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("fraction: France, country: France"), std::string::npos);
    const std::vector<BattleLine> played = BattleLines(first.output);
    ASSERT_EQ(played.size(), 2u) << first.output;
    ExpectCampaign(played, 0);
    EXPECT_GE(Wins(played), 1) << first.output;
    EXPECT_NE(first.output.find("autoplay: 2 battles, " + std::to_string(Wins(played)) + " won"),
              std::string::npos);
    // Once a run the bot looks into the map's settings and leaves them as they were.
    EXPECT_NE(first.output.find(": Voices off and on again"), std::string::npos) << first.output;
    // and watches a battle again from its end screen, sped up, before it goes on.
    EXPECT_NE(first.output.find(", watched again at 4x"), std::string::npos) << first.output;

    const nlohmann::json stored = game.ReadJson("first.json");
    EXPECT_EQ(stored["scene"], "Regions");
    EXPECT_EQ(stored["preferences"]["Level"], Wins(played));
    EXPECT_EQ(stored["save"]["TUTOR_END"], true);
    EXPECT_EQ(stored["save"]["FRAC_SELECTED"], true);
    EXPECT_EQ(stored["save"]["GDRP_ACCEPTED"], true);
    EXPECT_EQ(stored["preferences"]["Voices"], 0);
    EXPECT_EQ(StoredPlayerProvinces(stored["save"]), played.back().afterTurn);

    const GameRun second = game.Run({"--headless", "--autoplay", "--battles", "1", "--country",
                                     "Chile", "--dump", game.File("second.json").string()});
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(second.output.find("Scene GameStart"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("--country Chile is not used"), std::string::npos);
    const std::vector<BattleLine> resumed = BattleLines(second.output);
    ASSERT_EQ(resumed.size(), 1u) << second.output;
    ExpectCampaign(resumed, Wins(played));
    EXPECT_EQ(resumed.front().before, played.back().afterTurn);
    const nlohmann::json again = game.ReadJson("second.json");
    EXPECT_EQ(again["preferences"]["BodyId"], stored["preferences"]["BodyId"]);
    EXPECT_EQ(again["preferences"]["Level"], Wins(played) + Wins(resumed));
    EXPECT_EQ(StoredPlayerProvinces(again["save"]), resumed.back().afterTurn);
}

// A run the bot cannot finish still ends like every run: it says why, saves, dumps, exits 1.
struct FailedRunCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class AutoplayFails : public testing::TestWithParam<FailedRunCase> {};

TEST_P(AutoplayFails, SaysWhyAndStillEndsTheRun) {
    const GameProcess game;
    std::vector<std::string> args{"--headless", "--autoplay", "--dump",
                                  game.File("dump.json").string()};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const GameRun run = game.Run(args);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("autoplay: 0 battles"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(game.File("dump.json")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayFails,
    testing::Values(FailedRunCase{"unknown_country",
                                  {"--country", "Atlantis"},
                                  "--country: no country named \"Atlantis\" in the selection list"},
                    // The test scene has nothing the bot knows how to play.
                    FailedRunCase{
                        "stuck",
                        {"--scene", "TestScene"},
                        "the game is stuck: nothing moved on for 300 s of game time (scene "
                        "TestScene)"}),
    [](const auto& info) { return std::string(info.param.name); });
