#include "economy/ProductionUpgrade.h"

#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr float c_baseRate = 1;
constexpr float c_ratePerLevel = 0.05f;
}  // namespace

float ProductionUpgrade::GetValue() {
    return c_baseRate + c_ratePerLevel * float(Count());
}

int ProductionUpgrade::Count() {
    return Engine::Current().Prefs().GetInt("Production_Upgrade", 0);
}
