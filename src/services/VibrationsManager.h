// Plays haptic feedback when the player allows vibrations ("VibrationsEnabled" in the save
// store): logs each call (at the debug level) and hands the pattern to the phone's haptics.
#pragma once

#include "services/HapticTypes.h"

class VibrationsManager {
public:
    static bool VibrationsEnabled();
    static void SetVibrationsEnabled(bool enabled);
    static void CallVibration(HapticTypes type);
};
