/*
 * Turns a skin's kind into one analytics event; only the type and the name vary, while rarity and
 * unlock type are fixed strings.
 */
#include "skins/AppMetricSkinTrack.h"

#include <string>

#include "analytics/AnalyticEventDispatcher.h"

namespace {
std::string TypeName(SkinType type) {
    switch (type) {
        case SkinType::hat:
            return "hat";
        case SkinType::face:
            return "face";
        case SkinType::flag:
            return "flag";
    }
    // Reached only by a value outside the three kinds, so the function still returns a string.
    return "unknown";
}
}  // namespace

void AppMetricSkinTrack::UnlockNewSkin(SkinType skinType) {
    const std::string type = TypeName(skinType);
    // A hat is reported as type "hat" and name "new_hat": the name comes from the kind, not from
    // the particular skin.
    AnalyticEventDispatcher::ReportEvent("skin_unlock",
                                         {{"skin_type", type},
                                          {"skin_name", "new_" + type},
                                          {"skin_rarity", std::string("common")},
                                          {"unlock_type", std::string("random_currency")}});
}
