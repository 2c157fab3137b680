/*
 * Replaces the inherited opening check with one that logs and always agrees.
 */
#include "zombies/events/ZombieReHealEvent.h"

#include "platform/core/Log.h"

bool ZombieReHealEvent::TryOpen() {
    Log::Info("Zombie event start");
    return true;
}
