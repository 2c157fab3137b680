// Tells the map events whether the outbreak has begun, from the stored outbreak flag.
#pragma once

#include "events/IZombiePresence.h"
#include "zombies/ZombieFractionsHandler.h"

class ZombiePresence final : public IZombiePresence {
public:
    bool ZombieIsSpawned() const override { return ZombieFractionsHandler::ZombieIsSpawned(); }
};
