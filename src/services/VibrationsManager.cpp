/*
 * Reads the saved switch on each call, so a change takes effect from the next vibration, then
 * turns the pattern into its name and plays it. It keeps no state of its own and reaches the save
 * store and the haptics through the current engine, which must exist before any call.
 */
#include "services/VibrationsManager.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/store/SaveStore.h"

namespace {
// The name is what the haptics receive, not just log text, so changing one changes the pattern
// asked for.
const char* NameOf(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
            return "Selection";
        case HapticTypes::Success:
            return "Success";
        case HapticTypes::Warning:
            return "Warning";
        case HapticTypes::Failure:
            return "Failure";
        case HapticTypes::LightImpact:
            return "LightImpact";
        case HapticTypes::MediumImpact:
            return "MediumImpact";
        case HapticTypes::HeavyImpact:
            return "HeavyImpact";
        case HapticTypes::RigidImpact:
            return "RigidImpact";
        case HapticTypes::SoftImpact:
            return "SoftImpact";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Unknown";
}
}  // namespace

bool VibrationsManager::VibrationsEnabled() {
    // A save without the key counts as enabled; SetVibrationsEnabled must write the same key.
    return Engine::Current().Saves().LoadBool("VibrationsEnabled", true);
}

void VibrationsManager::SetVibrationsEnabled(bool enabled) {
    Engine::Current().Saves().SaveBool("VibrationsEnabled", enabled);
}

void VibrationsManager::CallVibration(HapticTypes type) {
    if (!VibrationsEnabled()) {
        Log::Debug("Vibration call blocked, since vibrations been disabled.");
        return;
    }
    Log::Debug(std::string("Calling vibration typeof: ") + NameOf(type));
    // An engine without haptics skips the playing, though the call is already logged.
    if (auto& haptics = Engine::Current().GetServices().haptics) haptics->Play(NameOf(type));
}
