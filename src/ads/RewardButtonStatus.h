// Put on a button that grants a reward by ad: the button takes presses only while a rewarded ad
// (or its stand-in) is loaded, checked after the first physics step and on every ad the SDK loads
// or fails to load.
#pragma once

#include "ads/SdkSubscriptions.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace DrovaneGames::DrovaneAds {

class RewardButtonStatus final : public Component {
public:
    // Set in the scene: the button stays interactable whatever the ads do.
    bool ForceSkipADCheck = false;

private:
    void Start() override;
    Routine CheckAfterFirstStep();
    void Refresh();

    SdkSubscriptions _subscriptions;
};

}  // namespace DrovaneGames::DrovaneAds
