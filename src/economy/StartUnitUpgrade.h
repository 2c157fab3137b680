// The start-unit upgrade: each level lets neutral nodes of a battle hold more units (the map
// generator reads the level); its value, the units shown on its button, grows by one a level.
#pragma once

#include "economy/AbstractUpgrade.h"

class StartUnitUpgrade final : public AbstractUpgrade {
public:
    int Cost() override;
    float Value() override;
    std::string UpgradeText() override;
    std::string UpgradeCode() override { return "StartUnit"; }
};
