/*
 * Derives the price and the production rate from the upgrade's level, and serves the rate through
 * a shared instance that GetValue creates when none is set.
 */
#include "economy/ProductionUpgrade.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace {
constexpr int c_baseCost = 100;
constexpr int c_costPerLevel = 90;
constexpr float c_baseRate = 1;
constexpr float c_ratePerLevel = 0.05f;
}  // namespace

float ProductionUpgrade::GetValue() {
    if (!Instance)
        Engine::Current().GetScene().CreateObject(c_instanceName).AddComponent<ProductionUpgrade>();
    // Relies on Awake having set Instance by the time AddComponent returns.
    return Instance->Value();
}

int ProductionUpgrade::Cost() {
    // Level 3 costs 370 and gives a rate of 1.15.
    return c_baseCost + c_costPerLevel * Count();
}

float ProductionUpgrade::Value() {
    return c_baseRate + c_ratePerLevel * float(Count());
}

std::string ProductionUpgrade::UpgradeText() {
    return FormatText("{0} Unit/sec");
}
