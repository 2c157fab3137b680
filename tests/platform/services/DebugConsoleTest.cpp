// The debug console: a typed line runs the named command with its argument, and every mistake
// gets a clear line in the output.
#include <gtest/gtest.h>

#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/services/DebugConsole.h"

namespace {
// Feeds typed lines to Run and checks the returned flag, the printed output and the state the
// handlers changed. The constructor registers commands with an int, a bool, a text and no
// argument, plus one that throws. Most handlers capture this and write to the fixture's fields, so
// a fixture must not be copied or moved once built. A table drives single lines, each on a fresh
// fixture, and the later tests cover passed values, help and changes to the command set.
class ConsoleFixture {
public:
    ConsoleFixture() {
        console.AddIntCommand("money.add", "Add some money", [this](int n) { money += n; });
        console.AddBoolCommand("ad.use", "Turn On/Off AD", [this](bool on) { ads = on; });
        console.AddTextCommand("say", "Print a text", [this](const std::string& t) { said = t; });
        console.AddCommand("close", "Close console", [this] { closed = true; });
        console.AddCommand("win", "Win battle", [] { throw GameError("No battle is running"); });
    }

    DebugConsole console;
    int money = 0;
    bool ads = true;
    std::string said;
    bool closed = false;
};

struct LineCase {
    // Becomes the suffix of the test's name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    const char* name;
    const char* line;
    bool ok;
    const char* lastOutput;  // the console's last line afterwards
    int money;
};

class ConsoleLines : public testing::TestWithParam<LineCase> {};
}  // namespace

TEST_P(ConsoleLines, RunOrExplain) {
    const auto& c = GetParam();
    ConsoleFixture f;
    Log::SetEcho(false);
    EXPECT_EQ(f.console.Run(c.line), c.ok);
    // Echo comes back on before the ASSERT below, which returns from the test at once when it
    // fails.
    Log::SetEcho(true);
    ASSERT_FALSE(f.console.Output().empty());
    // For a successful money.add the last line is the echoed input, trimmed at its ends but with
    // inner blanks kept; for a mistake it is the explanation.
    EXPECT_EQ(f.console.Output().back(), c.lastOutput);
    EXPECT_EQ(f.money, c.money);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleLines,
    testing::Values(
        LineCase{"Int", "money.add 500", true, "> money.add 500", 500},
        LineCase{"SpacesAndPlus", "  money.add \t +7  ", true, "> money.add \t +7", 7},
        LineCase{"Negative", "money.add -20", true, "> money.add -20", -20},
        LineCase{"MissingArgument", "money.add", false, "money.add needs a whole number", 0},
        LineCase{"NotANumber", "money.add 5x", false, "money.add needs a whole number", 0},
        LineCase{"TooBig", "money.add 99999999999", false, "money.add needs a whole number", 0},
        LineCase{"BadBool", "ad.use maybe", false, "ad.use needs true or false", 0},
        LineCase{"ExtraArgument", "close now", false, "close takes no argument", 0},
        LineCase{"EmptyText", "say", false, "say needs a text", 0},
        LineCase{"Unknown", "fly 3", false, "Unknown command \"fly\"; \"help\" lists the commands",
                 0},
        LineCase{"Fails", "win", false, "win failed: No battle is running", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DebugConsole, PassesTypedArguments) {
    ConsoleFixture f;
    EXPECT_TRUE(f.console.Run("ad.use off"));
    EXPECT_FALSE(f.ads);
    EXPECT_TRUE(f.console.Run("ad.use TRUE"));
    EXPECT_TRUE(f.ads);
    // The two blanks inside the text must reach the handler unchanged.
    EXPECT_TRUE(f.console.Run("say hello  world"));
    EXPECT_EQ(f.said, "hello  world");
    EXPECT_TRUE(f.console.Run("close"));
    EXPECT_TRUE(f.closed);
    // A blank line names no command, yet counts as success.
    EXPECT_TRUE(f.console.Run("   "));
}

TEST(DebugConsole, HelpListsEveryCommandWithItsArgument) {
    ConsoleFixture f;
    f.console.Run("help");
    const std::vector<std::string> want = {
        "ad.use <bool> - Turn On/Off AD", "close - Close console",
        "money.add <int> - Add some money", "say <text> - Print a text", "win - Win battle"};
    EXPECT_EQ(f.console.HelpLines(), want);
    const auto& out = f.console.Output();
    // Help prints its lines last, so the final five entries must equal HelpLines, which is sorted
    // by name and not by registration.
    EXPECT_EQ(std::vector<std::string>(out.end() - 5, out.end()), want);
}

TEST(DebugConsole, CommandsCanBeReplacedAndRemovedEvenWhileRunning) {
    ConsoleFixture f;
    f.console.AddIntCommand("money.add", "Add double money", [&f](int n) { f.money += 2 * n; });
    f.console.Run("money.add 5");
    // 2 * 5 gives 10; a result of 15 would mean that the replaced handler ran as well.
    EXPECT_EQ(f.money, 10);
    // The handler removes its own command during the call, so Run must not depend on the stored
    // entry once the handler has started. The second Run then finds no such name.
    f.console.AddCommand("once", "Runs once", [&f] { f.console.RemoveCommand("once"); });
    EXPECT_TRUE(f.console.Run("once"));
    EXPECT_FALSE(f.console.Run("once"));
}

TEST(DebugConsole, AnOptionalTextMayBeLeftOut) {
    DebugConsole console;
    std::vector<std::string> got;
    console.AddOptionalTextCommand("popup", "List or queue",
                                   [&](const std::string& text) { got.push_back(text); });
    EXPECT_TRUE(console.Run("popup"));
    // Blanks around the argument are dropped, while the bare command above passes an empty text.
    EXPECT_TRUE(console.Run("popup  GiveProv "));
    EXPECT_EQ(got, (std::vector<std::string>{"", "GiveProv"}));
    EXPECT_EQ(console.HelpLines(), std::vector<std::string>{"popup [text] - List or queue"});
}
