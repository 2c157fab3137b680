// Colour differences: CIEDE2000 against published reference pairs, the sRGB to Lab conversion,
// and the dichromat simulations.
#include <gtest/gtest.h>

#include "platform/render/ColourDifference.h"

namespace {

struct ReferencePair {
    LabColor x, y;
    double difference;
};

// Reference pairs for CIEDE2000 (Sharma, Wu and Dalal 2005), including the hue-mean seam at 180
// degrees (pairs with a ≈ ±2.49) and near-neutral colours.
const ReferencePair c_references[] = {
    {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
    {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
    {{50, 2.8361, -74.02}, {50, 0, -82.7485}, 3.4412},
    {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
    {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
    {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
    {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
    {{50, 2.5, 0}, {56, -27, -3}, 31.903},
    {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{50, 0, 0}, {50, -1, 2}, 2.3669},
};

TEST(ColourDifference, Ciede2000MatchesReferencePairsBothWays) {
    for (const ReferencePair& p : c_references) {
        EXPECT_NEAR(ColourDifference::Ciede2000(p.x, p.y), p.difference, 1e-4);
        EXPECT_NEAR(ColourDifference::Ciede2000(p.y, p.x), p.difference, 1e-4);
    }
}

TEST(ColourDifference, SrgbToLab) {
    const LabColor white = ColourDifference::Seen(Color::White(), Vision::Normal);
    EXPECT_NEAR(white.L, 100, 0.01);
    EXPECT_NEAR(white.a, 0, 0.01);
    EXPECT_NEAR(white.b, 0, 0.01);
    const LabColor red = ColourDifference::Seen({1, 0, 0}, Vision::Normal);
    EXPECT_NEAR(red.L, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.02);
    EXPECT_NEAR(red.b, 67.20, 0.02);
}

// A red and an olive far apart to the normal eye collapse for deuteranopes and protanopes, not
// for tritanopes; white stays white to every eye.
TEST(ColourDifference, DichromatsSeeSomeColoursAlike) {
    const Color red{0.8f, 0.3f, 0.2f}, olive{0.55f, 0.5f, 0.2f};
    const auto difference = [&](Vision eye) {
        return ColourDifference::Ciede2000(ColourDifference::Seen(red, eye),
                                           ColourDifference::Seen(olive, eye));
    };
    EXPECT_GT(difference(Vision::Normal), 30);
    EXPECT_LT(difference(Vision::Deuteranopia), 3);
    EXPECT_LT(difference(Vision::Protanopia), 12);
    EXPECT_GT(difference(Vision::Tritanopia), 15);
    for (Vision eye : ColourDifference::AllVisions)
        EXPECT_NEAR(ColourDifference::Seen(Color::White(), eye).L, 100, 0.1)
            << ColourDifference::Name(eye);
}

}  // namespace
