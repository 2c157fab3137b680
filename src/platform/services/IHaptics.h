// The phone's haptics: plays a named vibration pattern.
#pragma once

#include <string>

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(const std::string& pattern) = 0;
};
