// The attack button standing on a province the player can attack: a tap runs its action, which
// the attack-target builder sets to start the battle for the province.
#pragma once

#include <functional>

#include "worldmap/RegionBase.h"
#include "worldmap/model/Province.h"

class ProvinceBase : public RegionBase {
public:
    std::function<void()> Action;
    ProvincePtr TargetProvince;

    // Runs the action when there is one.
    void Check() override {
        if (Action) Action();
    }
};
