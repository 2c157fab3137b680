/*
 * Starts the outbreak on OK by drawing an origin outside the first landholding fraction, spreading
 * the zombies over its region and reloading the active scene.
 */
#include "zombies/events/BaseZombiesEventPopUp.h"

#include "events/MapEventHelpers.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/PopUpsManager.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/Fraction.h"
#include "zombies/ZombieFractionsHandler.h"
#include "zombies/events/NewZombieFraction.h"
#include "zombies/events/ZombieEventReport.h"

bool BaseZombiesEventPopUp::ConditionToShow() {
    const Fraction* zombies = Fraction::ById(_fractionID);
    // The limit itself is excluded: with 10, nine provinces pass and ten do not.
    return zombies && int(zombies->Provinces.size()) < _blockProvincesAmount;
}

bool BaseZombiesEventPopUp::TryOpen() {
    Log::Info("Zombie event start");
    return true;
}

// With no other country holding land there is nowhere to rise: the outbreak waits for a later
// map start.
void BaseZombiesEventPopUp::OnOk() {
    RegionFractionsSystem* campaign = MapEventHelpers::Campaign();
    Fraction* zombies = Fraction::ById(_fractionID);
    const ProvincePtr origin = NewZombieFraction::DrawOrigin(GetRandom());
    // All three are checked before the flag is stored, so a failed start leaves no outbreak
    // without zombies.
    if (!campaign || !zombies || !origin) {
        Log::Info("No country holds land for the zombies to rise in: no outbreak yet");
        PopUpsManager::ClosePopUp();
        return;
    }
    ZombieFractionsHandler::SetZombieIsSpawned(true);
    // The -1 lifts the owner filter, so the whole region turns whoever holds its provinces.
    NewZombieFraction::MakeZombies(origin, _fractionID, *zombies, *campaign, _scale.Get(), -1);
    ZombieEventReport::Send("zombie_start");
    Engine& engine = GetEngine();
    engine.Scenes().LoadScene(engine.Scenes().ActiveName());
}
