// The game's command line and headless runner, driven as a child process: bad input is refused
// before anything runs, presets reach the stores, scripted taps reach the scene, screenshots
// come out as PNGs.
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameProcess.h"

namespace {
// `name` becomes the suffix of the test's name, so it must be unique in its list and hold only
// letters, digits and underscores. `args` are added to flags that are valid by themselves, and
// `message` is a piece of the expected output, not the whole of it.
struct BadFlagCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class BadFlag : public testing::TestWithParam<BadFlagCase> {};

TEST_P(BadFlag, ExitsWithStatusTwoAndSaysWhy) {
    const GameProcess game;
    // These flags make a good run by themselves, so a refusal comes from the case's own arguments.
    // both_lengths counts on `--frames 1` being here: it adds `--seconds 1` and the two clash. A
    // bad `--seconds` value must still be reported for its value, not for that clash.
    std::vector<std::string> args{"--headless", "--frames", "1", "--dump",
                                  game.File("dump.json").string()};
    // The case's arguments go last so that `--seed` in missing_value really ends the command line;
    // with another flag behind it, that flag could be taken for its value.
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const GameRun run = game.Run(args);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
    // A run that fails later with status 1 still writes its dump, as FailingConsole checks, so a
    // missing dump tells a refusal from a failed run.
    EXPECT_FALSE(std::filesystem::exists(game.File("dump.json")));
}

// The two limits agree at 60 frames a second: 10000000 seconds are 600000000 frames, and 600000001
// is one too many. 1e18 fits a signed 64-bit integer but 60 times it does not, and 1e300 does not
// fit either way, so the range must be checked before seconds are turned into frames. 4294967296
// is 2^32, one more than 32 bits can hold. The deep record is 130008 bytes long, just under the
// 131072 that Linux allows one argument.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFlag,
    testing::Values(
        BadFlagCase{"unknown", {"--bogus"}, "unknown flag \"--bogus\""},
        BadFlagCase{"stray", {"extra"}, "unexpected argument \"extra\""},
        BadFlagCase{"missing_value", {"--seed"}, "--seed needs a value"},
        BadFlagCase{"not_a_number", {"--seconds", "soon"}, "--seconds: \"soon\" is not a number"},
        BadFlagCase{
            "negative_frames", {"--frames=-3"}, "--frames: \"-3\" is not a number of frames"},
        BadFlagCase{"seconds_past_the_limit",
                    {"--seconds", "1e18"},
                    "--seconds: \"1e18\" is not a number of seconds (0 to 10000000)"},
        BadFlagCase{"seconds_far_past_the_limit",
                    {"--seconds", "1e300"},
                    "--seconds: \"1e300\" is not a number of seconds (0 to 10000000)"},
        BadFlagCase{"frames_past_the_limit",
                    {"--frames", "600000001"},
                    "--frames: \"600000001\" is not a number of frames (0 to 600000000)"},
        BadFlagCase{"both_lengths", {"--seconds", "1"}, "give --seconds or --frames, not both"},
        BadFlagCase{"pref_without_key", {"--pref", "=5"}, "--pref wants KEY=VALUE"},
        BadFlagCase{
            "save_bad_json", {"--save", "LEVEL=[1,"}, "--save LEVEL: \"[1,\" is not valid JSON"},
        BadFlagCase{"save_null", {"--save", "LEVEL=null"}, "null has no save-store type"},
        BadFlagCase{
            "save_mixed_list", {"--save", "L=[1, 2.5]"}, "a list must hold only whole numbers"},
        BadFlagCase{"save_too_big", {"--save", "N=4294967296"}, "does not fit 32 bits"},
        BadFlagCase{
            "save_record_too_deep",
            // A record holding a list 65000 deep, near the longest argument there is.
            {"--save", R"(D={"a":)" + std::string(65000, '[') + std::string(65000, ']') + "}"},
            "--save D: the JSON is nested deeper than 100 levels"},
        BadFlagCase{"bad_size", {"--size", "wide"}, "--size: \"wide\" is not WIDTHxHEIGHT"},
        BadFlagCase{
            "missing_assets", {"--assets", "no-such-folder"}, "\"no-such-folder\" is not a folder"},
        BadFlagCase{"unknown_scene", {"--scene", "Nowhere"}, "--scene: no scene named \"Nowhere\""},
        BadFlagCase{"missing_script",
                    {"--script", "no-such-script.txt"},
                    "no-such-script.txt: cannot read"},
        BadFlagCase{"no_battles",
                    {"--autoplay", "--battles", "0"},
                    "--battles: \"0\" is not a number of battles (1 or more)"},
        BadFlagCase{"blank_country", {"--autoplay", "--country", " "}, "the country name is empty"},
        BadFlagCase{"battles_without_autoplay",
                    {"--battles", "3"},
                    "--battles and --country go with --autoplay"},
        BadFlagCase{
            "levels_without_lab", {"--levels", "1-2"}, "--levels and --out go with --balance-lab"},
        BadFlagCase{"levels_backwards",
                    {"--balance-lab", "--levels", "5-2"},
                    "--levels: \"5-2\" is not a range of levels A-B"},
        BadFlagCase{
            "lab_and_autoplay", {"--balance-lab", "--autoplay"}, "--balance-lab runs on its own"},
        BadFlagCase{"lab_battle_and_worker",
                    {"--lab-battle", "3", "--lab-worker"},
                    "give --lab-battle or --lab-worker, not both"},
        BadFlagCase{"autoplay_and_script",
                    {"--autoplay", "--script", "play.txt"},
                    "give --script or --autoplay, not both"}),
    [](const auto& info) { return std::string(info.param.name); });

// `line` carries no newline, since the test adds it, and `message` must follow straight after the
// script's path and line number.
struct BadLineCase {
    const char* name;
    const char* line;
    const char* message;
};

class BadScriptLine : public testing::TestWithParam<BadLineCase> {};

// The bad line is the third; the good ones before it must not have run either.
TEST_P(BadScriptLine, NamesTheLineAndRunsNothing) {
    const GameProcess game;
    const auto script = game.WriteFile("play.txt", "# taps the button first\ntap 540 1750\n" +
                                                       std::string(GetParam().line) + "\n");
    const GameRun run =
        game.Run({"--script", script.string(), "--dump", game.File("dump.json").string()});
    EXPECT_EQ(run.status, 2) << run.output;
    // Path, line number and message are matched as one string, so the right message under the
    // wrong line number fails.
    EXPECT_NE(run.output.find(script.string() + ":3: " + GetParam().message), std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(game.File("dump.json")));
    // A second sign that nothing ran: no preferences were saved in the data folder either.
    EXPECT_FALSE(std::filesystem::exists(game.DataDir() / "preferences.json"));
}

// Several cases sit right at the edge of a rule: 10000001 is one second too many, and `drag 1 2 3
// 4` lacks only its fifth number. 9000000000000000000 still fits a signed 64-bit integer, so
// reading it can succeed and the frame limit has to stop it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScriptLine,
    testing::Values(
        BadLineCase{"unknown_command", "jump 3", "unknown command \"jump\""},
        BadLineCase{"missing_argument", "tap 540", "expected \"tap X Y\""},
        BadLineCase{"off_screen", "press 2000 10", "point 2000 10 is outside the 1080x1920 screen"},
        BadLineCase{"negative_wait", "wait -1", "\"-1\" is not a number of seconds"},
        BadLineCase{"wait_past_the_limit", "wait 1e18",
                    "\"1e18\" is not a number of seconds (0 to 10000000)"},
        BadLineCase{"drag_past_the_limit", "drag 1 2 3 4 1e300",
                    "\"1e300\" is not a number of seconds (0 to 10000000)"},
        BadLineCase{"waitfor_past_the_limit", "waitfor 10000001 Button",
                    "\"10000001\" is not a number of seconds (0 to 10000000)"},
        BadLineCase{"frames_past_the_limit", "frames 9000000000000000000",
                    "\"9000000000000000000\" is not a number of frames (0 to 600000000)"},
        BadLineCase{"unknown_key", "key Hyper", "unknown key \"Hyper\""},
        BadLineCase{"drag_without_time", "drag 1 2 3 4", "expected \"drag X1 Y1 X2 Y2 SECONDS\""},
        BadLineCase{"click_without_name", "click", "expected \"click NAME\""},
        BadLineCase{"waitfor_without_name", "waitfor 3", "expected \"waitfor SECONDS NAME\""}),
    [](const auto& info) { return std::string(info.param.name); });

// A `--pref` value is bare text whose look decides its type, while a `--save` value is JSON, so a
// string there needs quotes of its own, as SKIN has.
TEST(StorePresets, ReachTheStoresWithTheirTypes) {
    const GameProcess game;
    // Run starts the game without a shell, so the space in `Player one` and the quotes around
    // `crown` arrive just as written here.
    const GameRun run = game.Run({"--headless",
                                  "--frames",
                                  "2",
                                  "--dump",
                                  game.File("dump.json").string(),
                                  "--pref",
                                  "MUSIC=1",
                                  "--pref",
                                  "VOLUME=0.5",
                                  "--pref",
                                  "ZOOM=3.0",
                                  "--pref",
                                  "NAME=Player one",
                                  "--pref",
                                  "EMPTY=",
                                  "--save",
                                  "TUTOR_END=true",
                                  "--save",
                                  "LEVEL=12",
                                  "--save",
                                  "RATE=0.25",
                                  "--save",
                                  "SKIN=\"crown\"",
                                  "--save",
                                  "OWNED=[3, 1, 4]",
                                  "--save",
                                  "KINGS=[[1, 2, 0], [-3.5, 4, 0]]"});
    // Stop here on failure: without a finished run there may be no dump, and the lookups below
    // need a parsed object.
    ASSERT_EQ(run.status, 0) << run.output;
    const auto dump = game.ReadJson("dump.json");
    const auto& prefs = dump["preferences"];
    // The JSON library compares numbers by value, so 1 equals 1.0 and the comparison below would
    // pass for a float. The type needs its own check.
    EXPECT_TRUE(prefs["MUSIC"].is_number_integer());
    EXPECT_EQ(prefs["MUSIC"], 1);
    EXPECT_TRUE(prefs["VOLUME"].is_number_float());
    EXPECT_FLOAT_EQ(prefs["VOLUME"].get<float>(), 0.5f);
    // 3.0 is a whole number but must stay a float: the way it is written decides, not its value.
    EXPECT_TRUE(prefs["ZOOM"].is_number_float());
    EXPECT_EQ(prefs["NAME"], "Player one");
    EXPECT_EQ(prefs["EMPTY"], "");
    const auto& save = dump["save"];
    EXPECT_EQ(save["TUTOR_END"], true);
    EXPECT_TRUE(save["LEVEL"].is_number_integer());
    EXPECT_EQ(save["LEVEL"], 12);
    EXPECT_TRUE(save["RATE"].is_number_float());
    EXPECT_EQ(save["SKIN"], "crown");
    EXPECT_EQ(save["OWNED"], nlohmann::json::parse("[3, 1, 4]"));
    // A flat list may not mix whole numbers and fractions (see save_mixed_list), but rows inside a
    // list may hold -3.5 beside 4. This compares values and order only, so 4 and 4.0 would both
    // pass.
    EXPECT_EQ(save["KINGS"], nlohmann::json::parse("[[1, 2, 0], [-3.5, 4, 0]]"));
}

// Gives the text of the first element with that name in the dump's `ui` list. When there is none,
// the result names the missing element, so a failed comparison explains itself.
std::string UiText(const nlohmann::json& dump, const std::string& name) {
    for (const auto& element : dump["ui"])
        if (element["name"] == name) return element["text"];
    return "(no element " + name + ")";
}

class ScriptedTaps : public testing::TestWithParam<const char*> {};

// Reference coordinates land on the same button whatever the screen size.
TEST_P(ScriptedTaps, ReachTheButtonAndTheBallAndAreStored) {
    const GameProcess game;
    // The tap goes by position and the click by name, so a count of 2 means both found the same
    // button. The blanks after `1750` check that trailing space does no harm. The dump stands
    // between the button and the ball, to catch the state before the ball is tapped.
    const auto script = game.WriteFile("play.txt",
                                       "tap 540 1750   \n"
                                       "wait 0.2\n"
                                       "click TestButton\n"
                                       "dump " +
                                           game.File("middle.json").string() +
                                           "\n"
                                           "click TestBall\n");
    const GameRun run = game.Run({"--scene", "TestScene", "--script", script.string(), "--size",
                                  GetParam(), "--dump", game.File("dump.json").string()});
    ASSERT_EQ(run.status, 0) << run.output;
    const auto middle = game.ReadJson("middle.json");
    EXPECT_EQ(middle["preferences"]["TEST_SCENE_CLICKS"], 2);
    // `contains` is needed because `[]` on a const JSON object must not be asked for a key that is
    // absent.
    EXPECT_FALSE(middle["preferences"].contains("TEST_SCENE_BALL_TAPS"));
    EXPECT_EQ(UiText(middle, "TestButton"), "Clicks: 2");
    const auto dump = game.ReadJson("dump.json");
    EXPECT_EQ(dump["preferences"]["TEST_SCENE_BALL_TAPS"], 1);
    EXPECT_EQ(dump["scene"], "TestScene");
    // The script's dump must come from an earlier frame than the final one, which shows that it
    // was written at its place in the script and not at the end.
    EXPECT_GT(dump["frame"].get<int>(), middle["frame"].get<int>());

    // The clicks were flushed on the way out: the next run starts from them.
    const GameRun again = game.Run({"--headless", "--scene", "TestScene", "--frames", "1", "--dump",
                                    game.File("again.json").string()});
    ASSERT_EQ(again.status, 0) << again.output;
    // Both runs use the same GameProcess and so the same data folder. This run clicks nothing, so
    // the 2 can only come from the store.
    EXPECT_EQ(UiText(game.ReadJson("again.json"), "TestButton"), "Clicks: 2");
}

// 540x960 is the reference 1080x1920 halved, but 720x1600 has another shape, 9:20 instead of 9:16,
// so one scale factor for both axes does not map it.
INSTANTIATE_TEST_SUITE_P(ScreenSizes, ScriptedTaps,
                         testing::Values("1080x1920", "540x960", "720x1600"));

// A click on nothing fails the run, a clickif on nothing goes on.
TEST(ScriptedClick, OnNothingFailsTheRunButStillSaves) {
    const GameProcess game;
    const auto script = game.WriteFile(
        "play.txt", "clickif NoSuchThing\nclick TestButton\nclick NoSuchThing\ntap 540 1750\n");
    const GameRun run = game.Run({"--scene", "TestScene", "--script", script.string(), "--dump",
                                  game.File("dump.json").string()});
    // Status 1, not 2: the script was well formed and failed only while it was played.
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(script.string() + ":3: nothing visible named \"NoSuchThing\""),
              std::string::npos)
        << run.output;
    // The commands after the failing one did not run; what ran before was saved.
    EXPECT_EQ(game.ReadJson("dump.json")["preferences"]["TEST_SCENE_CLICKS"], 1);
}

// A wait for something visible ends as soon as it shows; one for something that never shows
// fails the run when its time is up.
TEST(ScriptedWaitFor, EndsWhenTheNameShowsOrFailsAfterItsTime) {
    const GameProcess game;
    // A name is the rest of the line, spaces included, so `No Such Thing` is one name.
    const auto script = game.WriteFile("play.txt",
                                       "waitfor 5 TestButton\n"
                                       "dump " +
                                           game.File("shown.json").string() +
                                           "\n"
                                           "waitfor 0.5 No Such Thing\n");
    const GameRun run = game.Run({"--scene", "TestScene", "--script", script.string(), "--dump",
                                  game.File("dump.json").string()});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(script.string() +
                              ":3: nothing named \"No Such Thing\" became visible within the wait"),
              std::string::npos)
        << run.output;
    const int shownAt = game.ReadJson("shown.json")["frame"];
    // The button shows almost at once, so hardly any of the 5 seconds, 300 frames, may be used up.
    EXPECT_LE(shownAt, 1);
    // 0.5 seconds at 60 frames a second are 30 frames. The wait is measured in game frames, so the
    // exact number holds however fast the machine is.
    EXPECT_EQ(game.ReadJson("dump.json")["frame"].get<int>() - shownAt, 30);
}

// A console command that fails, given on the command line or in a script, fails the run; the
// run still goes through to its end and its dump.
struct FailingConsoleCase {
    // `name` is the test's suffix; `inScript` picks the route by which the same command, `win`,
    // reaches the console.
    const char* name;
    bool inScript;
};

class FailingConsole : public testing::TestWithParam<FailingConsoleCase> {};

TEST_P(FailingConsole, ExitsWithStatusOne) {
    const GameProcess game;
    std::vector<std::string> args{"--headless", "--dump", game.File("dump.json").string()};
    // The script brings its own end, while the flag route needs `--frames` to give the run a
    // length.
    if (GetParam().inScript)
        args.insert(args.end(), {"--script", game.WriteFile("play.txt", "console win\n").string()});
    else
        args.insert(args.end(), {"--frames", "1", "--console", "win"});
    const GameRun run = game.Run(args);
    EXPECT_EQ(run.status, 1) << run.output;
    // Both routes must report the same reason. The scene that opens has no battle to win, which is
    // what makes the command fail.
    EXPECT_NE(run.output.find("win failed: No battle controller in this scene"), std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::exists(game.File("dump.json")));
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingConsole,
                         testing::Values(FailingConsoleCase{"flag", false},
                                         FailingConsoleCase{"script", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reads the four bytes from `at` on, highest first, as PNG stores its numbers; the caller makes
// sure they exist. The bytes 00 00 01 68 give 0, 0, 1 and then 1 * 256 + 104 = 360.
uint32_t BigEndian(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    // Without the cast, a byte of 0x80 or more could be negative where char is signed, and its
    // sign bits would overwrite the higher bytes.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | uint8_t(bytes[at + i]);
    return v;
}

TEST(Screenshot, WritesAPngOfTheScreenSize) {
#if !BF_HAVE_FRONTEND
    // The skip leaves the test at once; the code below is still compiled but does not run.
    GTEST_SKIP() << "this build has no front end";
#endif
    const GameProcess game;
    const auto file = game.File("shot.png");
    const GameRun run =
        game.Run({"--screenshot", file.string(), "--size", "360x640", "--frames", "2"});
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 33 bytes are the 8 of the signature and the 25 of the header chunk: length 4, type 4, data
    // 13, checksum 4. The check also keeps the reads below inside the string.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    // The width starts at byte 16, after the signature, the chunk's length and its type, and the
    // height follows 4 bytes later.
    EXPECT_EQ(BigEndian(bytes, 16), 360u);
    EXPECT_EQ(BigEndian(bytes, 20), 640u);
}

// A quit whose save cannot be written is a failed run, not a success with lost progress.
TEST(QuitSave, AStoreThatCannotBeWrittenMakesTheRunExitWithOne) {
    const GameProcess game;
    // A folder takes the name of the file the save is first written to, so opening that file
    // fails. Unlike a read-only flag, this also stops a run as root.
    std::filesystem::create_directories(game.DataDir() / "preferences.json.tmp");
    const GameRun run = game.Run({"--headless", "--frames", "2", "--pref", "Money=5"});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("the quit save failed: Cannot save preferences.json"),
              std::string::npos)
        << run.output;
}

}  // namespace

// A game scene opened directly still goes through the boot scene, which starts the ads.
class DirectSceneStart : public testing::TestWithParam<const char*> {};

// The parameter is the scene's name, used both to open it and to find its line in the output.
TEST_P(DirectSceneStart, GoesThroughTheBootScene) {
    const GameProcess game;
    const GameRun run = game.Run({"--headless", "--scene", GetParam(), "--frames", "10"});
    ASSERT_EQ(run.status, 0) << run.output;
    const size_t opened = run.output.find(std::string("Scene ") + GetParam());
    ASSERT_NE(opened, std::string::npos) << run.output;
    // The search begins where the requested scene was reported, so a boot scene reported only
    // before it does not count. This relies on Run keeping the output in the order it was written.
    EXPECT_NE(run.output.find("Scene Boot", opened), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Scenes, DirectSceneStart, testing::Values("Regions", "GameStart"));
