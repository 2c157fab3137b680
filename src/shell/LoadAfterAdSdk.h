// A boot that waits for nothing but the ad SDK: when the SDK reports its start, loads the
// configured scene behind the loading screen.
#pragma once

#include <string>

#include "ads/SdkSubscriptions.h"
#include "platform/core/Component.h"

class LoadAfterAdSdk final : public Component {
public:
    // Set in the scene.
    std::string _sceneToLoad;

private:
    void Start() override;

    // Removed with the component: the services outlive every scene.
    DrovaneGames::DrovaneAds::SdkSubscriptions _subscriptions;
};
