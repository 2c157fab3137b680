#include "economy/SkinUpgrade.h"

#include "skins/catalogue/SkinArray.h"

namespace {
constexpr int c_baseCost = 100;
constexpr int c_costPerLevel = 90;
// A purchase draws a hat or a face at even odds, so one of each must be left to draw.
constexpr size_t c_lockedNeeded = 2;
}  // namespace

int SkinUpgrade::Cost() {
    return c_baseCost + c_costPerLevel * Count();
}

std::string SkinUpgrade::UpgradeText() {
    return FormatText("{0} New Skin");
}

bool SkinUpgrade::Condition() {
    return SkinArray::AllHats.size() >= SkinArray::UnlockedHats.size() + c_lockedNeeded &&
           SkinArray::AllFaces.size() >= SkinArray::UnlockedFaces.size() + c_lockedNeeded;
}
