// The window's console line: typing, erasing whole characters, and running through the console.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include "frontend/ConsoleLine.h"
#include "platform/services/DebugConsole.h"

namespace {
TEST(ConsoleLine, EraseTakesWholeCharacters) {
    ConsoleLine line;
    line.Type("money é€");
    line.Erase();
    EXPECT_EQ(line.Text(), "money é");
    line.Erase();
    line.Erase();
    EXPECT_EQ(line.Text(), "money");
}

TEST(ConsoleLine, SubmitRunsTheLineOnceAndEmptiesIt) {
    DebugConsole console;
    int added = 0;
    console.AddIntCommand("money.add", "adds money", [&added](int n) { added += n; });
    ConsoleLine line;
    line.Type("money.add 500");
    line.Submit(console);
    line.Submit(console);  // blank now: runs nothing
    EXPECT_EQ(added, 500);
    EXPECT_EQ(line.Text(), "");
    ASSERT_FALSE(console.Output().empty());
    EXPECT_EQ(console.Output().front(), "> money.add 500");
}

TEST(ConsoleLine, ACommandAskingToCloseHidesTheLine) {
    DebugConsole console;
    console.AddCommand("close", "Close console", [&console] { console.RequestClose(); });
    console.AddCommand("stay", "does nothing", [] {});
    ConsoleLine line;
    line.Toggle();
    line.Type("stay");
    line.Submit(console);
    EXPECT_TRUE(line.IsOpen());
    line.Type("close");
    line.Submit(console);
    EXPECT_FALSE(line.IsOpen());
    // The request was taken: opening again and running another line keeps the line open.
    line.Toggle();
    line.Type("stay");
    line.Submit(console);
    EXPECT_TRUE(line.IsOpen());
}
}  // namespace
#endif
