#include "zombies/events/SuperDefencePopUp.h"

#include "events/MapEventHelpers.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "zombies/ZombieDefenceUpgrade.h"
#include "zombies/ZombieFractionsHandler.h"
#include "zombies/events/ZombieEventReport.h"

// The defence is written at once: it was paid for, and a quit before the next battle keeps it.
void SuperDefencePopUp::YesAction() {
    for (const ProvincePtr& province : MapEventHelpers::PlayerProvinces()) {
        if (_zombieFractionsHandler)
            _zombieFractionsHandler->ProtectProvinceFromAllZombies(*province);
        if (province->ParentRegion) province->ParentRegion->SaveData.IsDirty = true;
        province->SetZombieDefenceTurns(ZombieDefenceUpgrade::c_defenceForNTurns);
    }
    SaveProvinceSystem::Save();
    ZombieEventReport::Send("zombie_super_defence");
    OnUpgradeBought.Invoke();
}
