/*
 * Writes the requested pattern to the debug log, nothing else.
 */
#include "platform/services/StandInHaptics.h"

#include "platform/core/Log.h"

void StandInHaptics::Play(const std::string& pattern) {
    Log::Debug("Haptic pattern: " + pattern);
}
