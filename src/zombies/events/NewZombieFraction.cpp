/*
 * Picks an origin province and turns its region over to a zombie fraction. MakeZombies walks the
 * region and hands each accepted province to MakeZombie, which lets Infect change the owner before
 * the origin receives the king. The region is then taken as a whole, the map is saved and the new
 * fraction is noted for the next start. Callers reload the scene afterwards, so the save has to
 * come first.
 */
#include "zombies/events/NewZombieFraction.h"

#include "events/MapEventHelpers.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/PopUpsManager.h"
#include "worldmap/AiHelper.h"
#include "worldmap/ProvinceStatDisplay.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "zombies/ZombieFractionsHandler.h"
#include "zombies/events/ZombieEventReport.h"
#include "zombies/events/ZombieEventStartSystem.h"

bool NewZombieFraction::ConditionToShow() {
    const Fraction* base = Fraction::ById(_baseZombiesFractionID);
    // The base strain must exceed the limit: with 10, it needs at least 11 provinces.
    return ZombieFractionsHandler::ZombieIsSpawned() && base &&
           int(base->Provinces.size()) > _blockProvincesAmount;
}

void NewZombieFraction::OnNo() {
    RegionFractionsSystem* campaign = MapEventHelpers::Campaign();
    Fraction* strain = Fraction::ById(_zombieFractionToSpawn);
    const ProvincePtr origin = StrainOrigin();
    if (!campaign || !strain || !origin) {
        Log::Info("No province for the new zombie strain to rise in");
        PopUpsManager::ClosePopUp();
        return;
    }
    // The same switch chose the origin: a strain born on base land turns only base provinces, so
    // the origin itself passes the filter.
    MakeZombies(origin, _zombieFractionToSpawn, *strain, *campaign, _scale.Get(),
                _spawnOnBaseZombieFractionProvinces ? _baseZombiesFractionID : -1);
    ZombieEventReport::Send("zombie_new_zombie_fraction");
    Engine& engine = GetEngine();
    engine.Scenes().LoadScene(engine.Scenes().ActiveName());
}

ProvincePtr NewZombieFraction::StrainOrigin() {
    if (!_spawnOnBaseZombieFractionProvinces) return DrawOrigin(GetRandom());
    const Fraction* base = Fraction::ById(_baseZombiesFractionID);
    // The draw is over provinces, so a region where the base strain holds more of them is likelier
    // to be chosen.
    return base ? MapEventHelpers::Draw(base->Provinces, GetRandom()) : nullptr;
}

ProvincePtr NewZombieFraction::DrawOrigin(Random& random) {
    const RegionFractionsSystem* campaign = MapEventHelpers::Campaign();
    if (!campaign) return nullptr;
    std::vector<const Fraction*> holders;
    for (const Fraction& fraction : campaign->Fractions)
        if (!fraction.Provinces.empty()) holders.push_back(&fraction);
    // One holder would leave the range below empty, as index 0 is never drawn.
    if (holders.size() < 2) return nullptr;
    // With four holders this gives index 1, 2 or 3. Each fraction is equally likely whatever its
    // size, and the province is drawn in a second step.
    const Fraction* drawn = holders[size_t(random.Range(1, int(holders.size())))];
    return MapEventHelpers::Draw(drawn->Provinces, random);
}

void NewZombieFraction::MakeZombies(const ProvincePtr& mainProvince, int zombieFractionID,
                                    Fraction& zombieFraction,
                                    RegionFractionsSystem& fractionsSystem,
                                    ScaleRegionBallsSystem* scalerSystem,
                                    int allowedForConquerFractionID) {
    // An origin without a region changes nothing: no save is made and no new fraction is noted.
    if (!mainProvince || !mainProvince->ParentRegion) return;
    Region& region = *mainProvince->ParentRegion;
    // The former owner is looked up for each province, since one region may be split among several
    // fractions.
    for (const ProvincePtr& province : region.Provinces)
        if (allowedForConquerFractionID < 0 || province->Fraction == allowedForConquerFractionID)
            MakeZombie(province, province == mainProvince, zombieFractionID, zombieFraction,
                       Fraction::ById(province->Fraction), scalerSystem);
    fractionsSystem.TakeRegion(region, zombieFraction);
    SaveProvinceSystem::Save();
    ZombieEventStartSystem::SetJustAppearedZombieFractionID(zombieFractionID);
}

void NewZombieFraction::MakeZombie(const ProvincePtr& prov, bool mainProvince, int zombieFractionID,
                                   Fraction& zombieFraction, Fraction* fractionUnderAttack,
                                   ScaleRegionBallsSystem* scalerSystem) {
    Infect(prov, zombieFractionID, zombieFraction, fractionUnderAttack);
    zombieFraction.SetAsMainProvince(prov);
    if (!mainProvince) return;
    MapEventHelpers::CrownKing(zombieFractionID, prov, scalerSystem);
    // When the origin's button is a ProvinceStatDisplay, the zombies' main ball is hidden after
    // the crowning.
    if (dynamic_cast<const ProvinceStatDisplay*>(prov->Button().Get()) && zombieFraction.MainBall)
        zombieFraction.MainBall->GetObject().SetActive(false);
}

void NewZombieFraction::Infect(const ProvincePtr& prov, int zombieFractionID,
                               Fraction& zombieFraction, Fraction* loser) {
    // The king has to move while the province still belongs to the loser. Land already held by
    // these zombies skips this, as they would otherwise count as their own enemy.
    if (loser && loser != &zombieFraction)
        AiHelper::TryMoveEnemyKing(zombieFraction, AiHelper::IsMainProvince(*prov), *loser, prov);
    MapEventHelpers::GiveProvince(prov, zombieFractionID);
}
