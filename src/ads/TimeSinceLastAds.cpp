#include "ads/TimeSinceLastAds.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace DrovaneGames::DrovaneAds {

void TimeSinceLastAds::Start() {
    if (_counter && _counter.Get() != this) {
        GetObject().GetScene().Destroy(GetObject());
        return;
    }
    _counter = this;
    GetObject().GetScene().DontDestroyOnLoad(GetObject());
    StartRoutine(Count());
}

// Real seconds: a paused or slowed game still counts the player's time.
Routine TimeSinceLastAds::Count() {
    for (;;) {
        co_await Wait::RealSeconds(1);
        ++Sec;
    }
}

}  // namespace DrovaneGames::DrovaneAds
