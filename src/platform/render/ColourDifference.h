// How different two colours look, to the normal eye and to the three dichromat eyes: sRGB to CIE
// Lab (D65), the CIEDE2000 difference, and the dichromat simulations at full severity (the
// Machado, Oliveira and Fernandes 2009 matrices on linear RGB). The content pipeline uses the
// same sums to choose the territory palettes; the asset check uses these to hold them to it.
#pragma once

#include <array>

#include "platform/core/Math.h"

struct LabColor {
    double L = 0, a = 0, b = 0;
};

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

class ColourDifference {
public:
    static constexpr std::array<Vision, 4> AllVisions{Vision::Normal, Vision::Protanopia,
                                                      Vision::Deuteranopia, Vision::Tritanopia};

    // The colour as the given eye sees it, in Lab; alpha is ignored.
    static LabColor Seen(Color color, Vision vision);
    static double Ciede2000(const LabColor& x, const LabColor& y);
    static const char* Name(Vision vision);
};
