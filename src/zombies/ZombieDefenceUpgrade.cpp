/*
 * Sells a defence for the selected province: the purchase first takes it out of the zombie plans,
 * then marks its region for saving and sets the turns, and only then tells the listeners.
 */
#include "zombies/ZombieDefenceUpgrade.h"

#include "worldmap/model/Region.h"
#include "zombies/ZombieFractionsHandler.h"

int ZombieDefenceUpgrade::Count() {
    return Target ? Level(*Target) : 0;
}

bool ZombieDefenceUpgrade::Condition() {
    return Target && Target->ZombieDefenceTurns() <= 0;
}

bool ZombieDefenceUpgrade::NeedShow() {
    if (!Target) return false;
    const bool threatened =
        _zFractionsHandler && _zFractionsHandler->ZombiesPlanningToConquereOnNextTurn(*Target);
    // A defended province stays listed although it is no longer threatened.
    return threatened || !Condition();
}

void ZombieDefenceUpgrade::OnUpgrade() {
    if (!Target) return;
    const ProvincePtr target = Target;
    if (_zFractionsHandler) _zFractionsHandler->ProtectProvinceFromAllZombies(*target);
    if (target->ParentRegion) target->ParentRegion->SaveData.IsDirty = true;
    SetLevel(*target, c_defenceForNTurns);
    OnUpgradeBuy.Invoke();
    OnProvinceProtected.Invoke(*target);
}
