// Whether the zombie outbreak has begun. The ordinary map events stop for good once it has: the
// outbreak brings its own events.
#pragma once

class IZombiePresence {
public:
    virtual ~IZombiePresence() = default;
    virtual bool ZombieIsSpawned() const = 0;
};
