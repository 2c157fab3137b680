// Sends a run that opened a later scene directly back through the boot scene, which creates the
// ad manager: put in every scene after the boot scene, the world map and the country selection
// among them.
#pragma once

#include "platform/core/Component.h"

namespace DrovaneGames::DrovaneAds {

class AdsWorkExistanceObserver final : public Component {
public:
    static constexpr int c_bootSceneIndex = 0;

private:
    void Start() override;
};

}  // namespace DrovaneGames::DrovaneAds
