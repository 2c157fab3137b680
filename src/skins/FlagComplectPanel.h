// The offer of three locked flags for one rewarded ad, a window of the pop-up queue shown only
// while some flag is locked.
#pragma once

#include <array>

#include "platform/core/Ref.h"
#include "services/PopUp.h"

class FlagContainer;
class Image;
class SkinUnlocker;

class FlagComplectPanel final : public PopUp {
public:
    static constexpr const char* c_placement = "open_flags_complect";

    // Set in the scene.
    std::array<Ref<Image>, 3> _ballFlags;
    Ref<SkinUnlocker> _unlocker;
    Ref<FlagContainer> _flags;

    bool ConditionToShow() override;
    // Draws three locked flags and shows them.
    bool TryOpen() override;
    // The watch-ad button: the window closes as the ad shows; the reward unlocks the flags.
    void OpenWithReward();
    void OpenSkins();

    const std::array<int, 3>& BallsId() const { return _ballsId; }

private:
    std::array<int, 3> _ballsId{};
};
