// Labels wrap at their width, align by their anchor, keep their colour runs and shrink for best
// fit. Measured here with a fixed-width font: every character is half the font size wide.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include "frontend/TextLayout.h"

namespace {
// Lays out short texts and checks the text, place, colour and size of the pieces that come back.
// Words and Style build the input, and Lay hands this function to TextLayout::Lay as the font, so
// every expected number can be worked out by hand: "win" at size 20 is 3 * 20 / 2 = 30 px wide.
// The bool is ignored, so it never changes a width.
float Measure(const std::string& text, int size, bool) {
    return float(text.size()) * float(size) / 2;
}

std::vector<TextPiece> Lay(const std::vector<TextRun>& runs, Vector2 box, TextLayoutStyle style) {
    return TextLayout::Lay(runs, box, style, Measure);
}

// Size 0 leaves the run at the style's font size: the positions expected below count 10 px a
// character though no run names a size.
TextRun Words(std::string text, Color color = Color::White(), int size = 0) {
    return TextRun{std::move(text), color, false, false, size};
}

TextLayoutStyle Style(TextAnchor anchor, bool wrap = true, bool bestFit = false) {
    TextLayoutStyle style;
    style.fontSize = 20;  // 10 px a character, lines 23 px
    style.alignment = anchor;
    style.wrap = wrap;
    style.bestFit = bestFit;
    return style;
}

TEST(TextLayout, WrapsWordsAtTheWidthAndDropsTheSpaceAtTheBreak) {
    // "money and" takes 90 px of the 100; with " glory" it would take 150, so the break falls
    // before the last word.
    const auto pieces = Lay({Words("money and glory")}, {100, 200}, Style(TextAnchor::UpperLeft));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text, "money and");
    EXPECT_EQ(pieces[1].text, "glory");
    EXPECT_FLOAT_EQ(pieces[0].position.y, 0);
    EXPECT_FLOAT_EQ(pieces[1].position.y, 23);
    EXPECT_FLOAT_EQ(pieces[1].position.x, 0);
}

TEST(TextLayout, WithoutWrapBreaksOnlyAtLineBreaks) {
    const auto pieces =
        Lay({Words("money and glory\nwin")}, {50, 200}, Style(TextAnchor::UpperLeft, false));
    // The first line is 150 px wide in a box of 50 and still stays whole.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text, "money and glory");
    EXPECT_EQ(pieces[1].text, "win");
}

struct AnchorCase {
    const char* name;
    TextAnchor anchor;
    Vector2 position;  // of "win" (30 x 23 px) in a 100 x 100 box
};

class TextAnchoring : public testing::TestWithParam<AnchorCase> {};

TEST_P(TextAnchoring, PlacesTheLinesByTheAnchor) {
    const auto pieces = Lay({Words("win")}, {100, 100}, Style(GetParam().anchor));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(pieces[0].position.x, GetParam().position.x, 1e-4f);
    EXPECT_NEAR(pieces[0].position.y, GetParam().position.y, 1e-4f);
}

// The free space is 100 - 30 = 70 px across and 100 - 23 = 77 px down: the middle anchor takes
// half of each, the lower right one all of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextAnchoring,
    testing::Values(AnchorCase{"upper_left", TextAnchor::UpperLeft, {0, 0}},
                    AnchorCase{"middle_center", TextAnchor::MiddleCenter, {35, 38.5f}},
                    AnchorCase{"lower_right", TextAnchor::LowerRight, {70, 77}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, KeepsColourRunsSideBySide) {
    const Color green{0, 1, 0, 1};
    const auto pieces = Lay({Words("Ready "), Words("now", green), Words("!")}, {300, 50},
                            Style(TextAnchor::UpperLeft));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].text, "now");
    EXPECT_EQ(pieces[1].color, green);
    // The space that ends "Ready " counts, as the line goes on after it: 6 characters make 60 px,
    // and "now" adds 30 for the next piece.
    EXPECT_FLOAT_EQ(pieces[1].position.x, 60);
    EXPECT_FLOAT_EQ(pieces[2].position.x, 90);
}

TEST(TextLayout, BestFitShrinksUntilTheTextFits) {
    const auto pieces =
        Lay({Words("victory")}, {40, 40}, Style(TextAnchor::UpperLeft, false, true));
    ASSERT_EQ(pieces.size(), 1u);
    // Seven characters take 70 px at size 20. Size 11 gives 38.5 px and size 12 gives 42, so with
    // the lower bound below only 10 and 11 pass.
    EXPECT_LE(Measure(pieces[0].text, pieces[0].size, false), 40);
    EXPECT_LT(pieces[0].size, 20);
    EXPECT_GE(pieces[0].size, 10);  // shrunk in steps, not to nothing
}
}  // namespace
#endif
