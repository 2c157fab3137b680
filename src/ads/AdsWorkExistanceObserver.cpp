#include "ads/AdsWorkExistanceObserver.h"

#include "ads/AdsWork.h"
#include "platform/core/Engine.h"

namespace DrovaneGames::DrovaneAds {

void AdsWorkExistanceObserver::Start() {
    SceneManager& scenes = GetEngine().Scenes();
    // A game made of its later scenes alone (a scene's own test) has no boot to go through.
    if (!AdsWork::Manager && scenes.Has(c_bootSceneIndex)) scenes.LoadScene(c_bootSceneIndex);
}

}  // namespace DrovaneGames::DrovaneAds
