// A levelled upgrade of the scene: its level is stored in the preference store under its code
// followed by "_Upgrade" and cached by this component after the first read, so two components
// of one upgrade share the stored level but each keeps the one it read.
#pragma once

#include <string>

#include "economy/IUpgrade.h"
#include "platform/core/Component.h"

class AbstractUpgrade : public Component, public IUpgrade {
public:
    static constexpr const char* c_keySuffix = "_Upgrade";

    int Count() override;
    void SetCount(int count) override;
    // The stored level's key part; also names the upgrade's rewarded-ad placement.
    virtual std::string UpgradeCode() = 0;
    bool Condition() override { return true; }
    // Whether the upgrade can be bought at all now (a province upgrade needs its province).
    virtual bool IsActive() { return true; }
    // Whether its button is shown on the panel.
    virtual bool NeedShow() { return true; }
    void OnUpgrade() override {}

    // The placement of the rewarded ad that may pay for a level: "ad_reward_" and the code in
    // lower case.
    std::string AdPlacement();
    // A purchase: the price taken (unless an ad paid for it), the level raised.
    void Buy(bool paidByAd);

protected:
    // The upgrade's text with {0} replaced by its value in the general number format.
    std::string FormatText(const std::string& pattern);

    int _count = -1;  // not read yet
};
