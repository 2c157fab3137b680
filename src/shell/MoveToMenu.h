// The boot: once the player has accepted the terms of use (which starts the ads), the ad SDK is
// up and the day report is sent, moves on to country selection on the very first run or to the
// world map on every later one. Until then the boot scene stays up.
#pragma once

#include <string>

#include "ads/SdkSubscriptions.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "worldmap/model/WorldMapKeys.h"

class DayEventHelper;
namespace DrovaneGames::DrovaneAds {
class AdsWork;
}

class MoveToMenu final : public Component {
public:
    static constexpr const char* c_fracSelectedKey = WorldMapKeys::FracSelected;
    static constexpr const char* c_selectionScene = "GameStart";
    static constexpr const char* c_worldMapScene = "Regions";

    // Set in the scene.
    Ref<DrovaneGames::DrovaneAds::AdsWork> _adsWork;
    Ref<DayEventHelper> _dayEvent;

    // "Regions" once a country was chosen (or the first-run tutorial ended), else "GameStart".
    std::string GetNextSceneName();

    bool TermsAccepted() const { return _termsAccept; }
    bool SdkReady() const { return _sdkReady; }

private:
    void Start() override;
    void AcceptTerms();
    bool ReadyToLeave() const;
    Routine Menu();

    bool _termsAccept = false;
    bool _sdkReady = false;
    // Removed with the component: the services outlive every scene.
    DrovaneGames::DrovaneAds::SdkSubscriptions _subscriptions;
};
