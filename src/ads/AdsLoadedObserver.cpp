#include "ads/AdsLoadedObserver.h"

#include "ads/AdsWork.h"
#include "platform/ui/Image.h"

namespace DrovaneGames::DrovaneAds {

// Polls the manager again on each late update, so the colour follows a load or a loss without any
// event.
void AdsLoadedObserver::LateUpdate() {
    if (_icon) _icon->color = IsLoaded() ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
}

bool AdsLoadedObserver::IsLoaded() const {
    // No manager counts as not loaded: red.
    if (!AdsWork::Manager) return false;
    return Type == ObservedAd::Inter ? AdsWork::Manager->IsInterstitialLoaded()
                                     : AdsWork::Manager->IsRewardLoaded();
}

}  // namespace DrovaneGames::DrovaneAds
