/*
 * Measures how far apart two colours look to a given eye. Seen linearises the sRGB channels,
 * applies the eye's matrix if it has one, and converts the result to Lab; Ciede2000 then compares
 * two such Lab colours. For a meaningful result both colours should come from Seen with the same
 * vision. All the functions are pure and share only constants.
 */
#include "platform/render/ColourDifference.h"

#include <algorithm>
#include <cmath>

namespace {
using Matrix = std::array<std::array<double, 3>, 3>;

// Each row of the three matrices sums to 1 within rounding, so greys pass through unchanged.
constexpr Matrix c_protanopia{{{0.152286, 1.052583, -0.204868},
                               {0.114503, 0.786281, 0.099216},
                               {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix c_deuteranopia{{{0.367322, 0.860646, -0.227968},
                                 {0.280085, 0.672501, 0.047413},
                                 {-0.01182, 0.04294, 0.968881}}};
constexpr Matrix c_tritanopia{{{1.255528, -0.076749, -0.178779},
                               {-0.078411, 0.930809, 0.147602},
                               {0.004733, 0.691367, 0.3039}}};

constexpr double c_pi = 3.14159265358979323846;
constexpr double Rad(double degrees) {
    return degrees * c_pi / 180;
}

// The matrices and the Lab conversion need linear light; an sRGB value of 0.5 becomes about 0.214.
double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

const Matrix* Simulation(Vision vision) {
    switch (vision) {
        case Vision::Protanopia:
            return &c_protanopia;
        case Vision::Deuteranopia:
            return &c_deuteranopia;
        case Vision::Tritanopia:
            return &c_tritanopia;
        case Vision::Normal:
            break;
    }
    return nullptr;
}

LabColor LinearToLab(const std::array<double, 3>& rgb) {
    const auto [R, G, B] = rgb;
    // The divisors are the row sums, the D65 white, so RGB (1, 1, 1) gives x = y = z = 1 and hence
    // L = 100, a = b = 0.
    const double x = (0.4124564 * R + 0.3575761 * G + 0.1804375 * B) / 0.95047;
    const double y = 0.2126729 * R + 0.7151522 * G + 0.072175 * B;
    const double z = (0.0193339 * R + 0.119192 * G + 0.9503041 * B) / 1.08883;
    const auto f = [](double t) {
        // Near black a straight line replaces the cube root, whose slope would grow without bound.
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Takes b before a, as atan2 does, and returns degrees from 0 to 360; a = 0, b = -1 gives 270.
double Hue(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = std::atan2(b, a) * 180 / c_pi;
    return h < 0 ? h + 360 : h;
}

// The mean hue of the pair, across the 0/360 seam where the two lie on either side of it.
double MeanHue(double h1, double h2, bool achromatic) {
    // A grey has hue 0 from Hue, so the sum is simply the other colour's hue.
    if (achromatic) return h1 + h2;
    if (std::abs(h1 - h2) <= 180) return (h1 + h2) / 2;
    // Hues 350 and 20 sum to 370 and give 5, not 185; 300 and 10 sum to 310 and give 335.
    return h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
}

double HueDifference(double h1, double h2, bool achromatic) {
    if (achromatic) return 0;
    // Takes the short way round, with its sign: from 350 to 10 is -340, which becomes 20.
    double d = h2 - h1;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Rises from 0 for greys towards 1 for strong chroma, passing about 0.71 at 25.
double Pow7Ratio(double c) {
    const double c7 = std::pow(c, 7);
    return std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
}
}  // namespace

LabColor ColourDifference::Seen(Color color, Vision vision) {
    std::array<double, 3> linear{ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)};
    if (const Matrix* m = Simulation(vision)) {
        // The result needs its own array, since every row reads all three original channels.
        std::array<double, 3> seen{};
        for (size_t row = 0; row < 3; row++) {
            const auto& k = (*m)[row];
            // Negative coefficients can push a channel out of range: pure red gives a blue of
            // -0.003882 for protanopia, clamped to 0.
            seen[row] =
                std::clamp(k[0] * linear[0] + k[1] * linear[1] + k[2] * linear[2], 0.0, 1.0);
        }
        linear = seen;
    }
    return LinearToLab(linear);
}

double ColourDifference::Ciede2000(const LabColor& x, const LabColor& y) {
    // Stretches the a axis by up to half for colours near grey and hardly at all for vivid ones.
    // Chroma and hue below must use the stretched a1 and a2.
    const double G = 0.5 * (1 - Pow7Ratio((std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2));
    const double a1 = (1 + G) * x.a, a2 = (1 + G) * y.a;
    const double C1 = std::hypot(a1, x.b), C2 = std::hypot(a2, y.b);
    const double h1 = Hue(x.b, a1), h2 = Hue(y.b, a2);
    const bool achromatic = C1 * C2 == 0;

    const double dL = y.L - x.L, dC = C2 - C1;
    // Turns the hue angle into a distance comparable with dL and dC, scaled by both chromas; it is
    // 0 if either colour is grey.
    const double dH = 2 * std::sqrt(C1 * C2) * std::sin(Rad(HueDifference(h1, h2, achromatic)) / 2);
    const double L = (x.L + y.L) / 2, C = (C1 + C2) / 2, h = MeanHue(h1, h2, achromatic);

    const double T = 1 - 0.17 * std::cos(Rad(h - 30)) + 0.24 * std::cos(Rad(2 * h)) +
                     0.32 * std::cos(Rad(3 * h + 6)) - 0.2 * std::cos(Rad(4 * h - 63));
    const double dTheta = 30 * std::exp(-std::pow((h - 275) / 25, 2));
    // Couples chroma and hue differences for blues: dTheta peaks at 30 for a mean hue of 275 and
    // fades quickly on both sides.
    const double RT = -std::sin(Rad(2 * dTheta)) * 2 * Pow7Ratio(C);
    const double SL = 1 + 0.015 * std::pow(L - 50, 2) / std::sqrt(20 + std::pow(L - 50, 2));
    const double SC = 1 + 0.045 * C, SH = 1 + 0.015 * C * T;
    // The last term can be negative, so dC and dH must keep their signs until here.
    return std::sqrt(std::pow(dL / SL, 2) + std::pow(dC / SC, 2) + std::pow(dH / SH, 2) +
                     RT * (dC / SC) * (dH / SH));
}

const char* ColourDifference::Name(Vision vision) {
    switch (vision) {
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
        case Vision::Normal:
            break;
    }
    return "normal";
}
