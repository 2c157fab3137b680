// An infection: paying prevents it; declining lets the zombies take a few of the player's
// provinces, drawn fairly, and the map reloads. The player always keeps at least one province.
#pragma once

#include "worldmap/model/Province.h"
#include "zombies/events/ZombiePopUp.h"

class ZombieInfectionPopUp final : public ZombiePopUp {
public:
    // Set in the scene.
    int _provincesCountUnderAttack = 3;

    std::string PlacementName() const override { return "zombie_infection_event"; }
    // Only once the outbreak runs.
    bool TryOpen() override;
    void SetCallerFractionId(int fractionId) override { _currentZombieFraction = fractionId; }
    void OnNo() override;

    void ConquerePlayerProvinces();
    void ConquereProvince(const ProvincePtr& province);

private:
    int _currentZombieFraction = 67;
};
