// The skin upgrade: each level buys a new hat or face. It is offered while more than one hat and
// more than one face are still locked; what a purchase unlocks is bound in the scene.
#pragma once

#include "economy/AbstractUpgrade.h"
#include "platform/core/Event.h"

class SkinUpgrade final : public AbstractUpgrade {
public:
    static constexpr const char* c_countKey = "SkinUnlock_Upgrade";

    // Fired by every purchase.
    Event<> OnUpgradeBuy;

    int Cost() override;
    float Value() override { return 1; }
    std::string UpgradeText() override;
    std::string UpgradeCode() override { return "SkinUnlock"; }
    bool Condition() override;
    void OnUpgrade() override { OnUpgradeBuy.Invoke(); }
};
