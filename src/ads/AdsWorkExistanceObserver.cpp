#include "ads/AdsWorkExistanceObserver.h"

#include "ads/AdsWork.h"
#include "platform/core/Engine.h"

namespace DrovaneGames::DrovaneAds {

void AdsWorkExistanceObserver::Start() {
    if (!AdsWork::Manager) GetEngine().Scenes().LoadScene(c_bootSceneIndex);
}

}  // namespace DrovaneGames::DrovaneAds
