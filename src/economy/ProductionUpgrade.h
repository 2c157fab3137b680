// The player's unit production upgrade: each level makes the player's nodes produce faster in
// battle. The last one created is the global instance the battle reads; a scene without an
// upgrade panel gets one made on demand, its level read from the store.
#pragma once

#include "economy/AbstractUpgrade.h"
#include "platform/core/Ref.h"

class ProductionUpgrade final : public AbstractUpgrade {
public:
    static constexpr const char* c_instanceName = "ProductionUpgradeInstance";

    static inline Ref<ProductionUpgrade> Instance;

    // Units per second of the player's nodes.
    static float GetValue();

    int Cost() override;
    float Value() override;
    std::string UpgradeText() override;
    std::string UpgradeCode() override { return "Production"; }

private:
    void Awake() override { Instance = this; }
};
