/*
 * Picks a marker tint by measured colour distance, trying the preferred colour first and then the
 * fallbacks in list order.
 */
#include "worldmap/MarkerContrast.h"

#include "platform/render/ColourDifference.h"

Color MarkerContrast::TintOn(Color province, Color preferred) const {
    if (Difference(preferred, province) >= MinDifference) return preferred;
    Color best = preferred;
    double bestDifference = Difference(preferred, province);
    // With a minimum of 25 and a preferred colour at 10, tints at 18 and 30 give the second, while
    // 18 and 12 give the first. An empty list returns the preferred colour.
    for (const Color& tint : FallbackTints) {
        const double difference = Difference(tint, province);
        if (difference >= MinDifference) return tint;
        // Strictly greater, so on a tie the earlier candidate stays.
        if (difference > bestDifference) {
            best = tint;
            bestDifference = difference;
        }
    }
    return best;
}

double MarkerContrast::Difference(Color a, Color b) {
    return ColourDifference::Ciede2000(ColourDifference::Seen(a, Vision::Normal),
                                       ColourDifference::Seen(b, Vision::Normal));
}
