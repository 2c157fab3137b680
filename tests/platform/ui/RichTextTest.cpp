// Rich-text labels: tags become runs; anything that is not a well-formed, closed tag is text.
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

namespace {
// Feeds label sources to the parser and checks the visible text, the number of runs and the style
// each run carries. A run is a stretch of text with one style, so the count shows where the style
// changes. Malformed tags must survive in the plain text.
struct RichCase {
    // Becomes part of the test's name, so it must be unique and use letters, digits or
    // underscores.
    const char* name;
    const char* source;
    const char* plain;
    size_t runs;
};
}  // namespace

class RichTextParse : public testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, StripsTagsIntoRuns) {
    const RichCase& c = GetParam();
    EXPECT_EQ(RichText::Plain(c.source), c.plain);
    EXPECT_EQ(RichText::Parse(c.source, Color::White(), 40).size(), c.runs);
}

// In "crossed" the italic pair matches and the bold tags stay as text, giving the runs "<b>" and
// "x</b>". In "nested" the runs are "Big ", "deal" and "!".
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    testing::Values(RichCase{"named_colour", "<color=green>Ready</color>", "Ready", 1},
                    RichCase{"hex_in_sentence", "Cost <color=#ff0000ff>50</color> coins",
                             "Cost 50 coins", 3},
                    RichCase{"quoted_value", "<color=\"red\">x</color>", "x", 1},
                    RichCase{"nested", "<b>Big <i>deal</i></b>!", "Big deal!", 3},
                    RichCase{"less_than", "a < b > c", "a < b > c", 1},
                    RichCase{"unclosed", "<color=green>open", "<color=green>open", 1},
                    RichCase{"unknown_colour", "<color=nope>x</color>", "<color=nope>x</color>", 1},
                    RichCase{"stray_close", "x</b>", "x</b>", 1},
                    RichCase{"crossed", "<b><i>x</b></i>", "<b>x</b>", 2},
                    RichCase{"empty", "", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, RunsCarryTheirStyleAndTheBaseOutsideTags) {
    const auto runs =
        RichText::Parse("Slot <color=green><size=60>Ready</size></color>", Color::Black(), 40);
    // Stops the test here on a wrong count, before the runs are indexed.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Slot ");
    EXPECT_EQ(runs[0].color, Color::Black());
    EXPECT_EQ(runs[0].size, 40);
    // The inner size tag keeps the colour of the tag around it, so one run carries both.
    EXPECT_EQ(runs[1].text, "Ready");
    EXPECT_EQ(runs[1].color, (Color{0, 128 / 255.f, 0, 1}));
    EXPECT_EQ(runs[1].size, 60);
}
