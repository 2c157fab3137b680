// The seconds since the last ad was requested, counted in real time across scene loads, so the
// end of a battle can space its interstitial requests. One counter object lives for the run.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace DrovaneGames::DrovaneAds {

class TimeSinceLastAds final : public Component {
public:
    // Starts high, so the first request of a run is never held back.
    static constexpr int c_startSeconds = 1000;
    // Callers set it to 0 when they request an ad and read it to space their requests.
    static inline int Sec = c_startSeconds;

private:
    void Start() override;
    Routine Count();

    static inline Ref<TimeSinceLastAds> _counter;
};

}  // namespace DrovaneGames::DrovaneAds
