// The desktop has no vibration motor: the stand-in logs the pattern it would play, at the debug
// level, since a battle plays one on nearly every send.
#pragma once

#include "platform/services/IHaptics.h"

class StandInHaptics final : public IHaptics {
public:
    void Play(const std::string& pattern) override;
};
