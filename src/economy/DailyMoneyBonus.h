// The daily bonus: 15000 money when the map opens after at least a whole day without opening it.
#pragma once

#include "platform/core/Component.h"

class DailyMoneyBonus final : public Component {
public:
    static constexpr const char* c_bonusName = "PremiumIncome";
    static constexpr int c_reward = 15000;
    static constexpr int c_minHours = 24;

private:
    void Start() override;
};
