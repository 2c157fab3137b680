/*
 * Turns the zombie data asset into one settings value. Loading starts from a default-constructed
 * struct and passes each plain field's present value as the fallback of its own read, so those
 * defaults live only in the struct declaration. Numbers that belong to a single event sit in
 * nested objects, reached through a helper that tolerates their absence. Prices go into a map,
 * which the lookup later reads without adding entries.
 */
#include "zombies/events/ZombieEventSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"

namespace {
using nlohmann::json;

// Gives an empty object when the key is absent or holds something other than an object, so callers
// can chain value() without a check. It is static because the function returns a reference, which
// must outlive the call.
const json& Section(const json& data, const char* name) {
    static const json none = json::object();
    return data.contains(name) && data.at(name).is_object() ? data.at(name) : none;
}
}  // namespace

int ZombieEventSettings::CostOf(const std::string& event) const {
    const auto it = Costs.find(event);
    return it == Costs.end() ? 0 : it->second;
}

ZombieEventSettings ZombieEventSettings::Load() {
    const json& data = Resources::Load("Data/zombies");
    ZombieEventSettings s;
    // value() falls back only when the key is missing; a present key of an incompatible type
    // throws instead.
    s.ActivationProcent = data.value("ActivationProcent", s.ActivationProcent);
    s.Period = data.value("Period", s.Period);
    s.Offset = data.value("Offset", s.Offset);
    s.ChanceToSpawnNewZombies = data.value("ChanceToSpawnNewZombies", s.ChanceToSpawnNewZombies);
    s.ZombiePopUps = data.value("ZombiePopUps", s.ZombiePopUps);
    s.NewZombieAppearedPopUps = data.value("NewZombieAppearedPopUps", s.NewZombieAppearedPopUps);
    // Each name listed here gets an entry, 0 when its section has no "Cost". An event left out of
    // the list also costs 0 in CostOf, even if the asset prices it.
    for (const char* event : {"NewZombieFraction", "NukeAttack", "PanaceaPopUp",
                              "SuperDefencePopUp", "ZombieInfectionPopUp", "ZombieReHealEvent"})
        s.Costs[event] = Section(data, event).value("Cost", 0);
    const json& outbreak = Section(data, "BaseZombiesEventPopUp");
    s.OutbreakFractionID = outbreak.value("FractionID", s.OutbreakFractionID);
    s.OutbreakBlockProvincesAmount =
        outbreak.value("BlockProvincesAmount", s.OutbreakBlockProvincesAmount);
    const json& strain = Section(data, "NewZombieFraction");
    s.StrainBlockProvincesAmount =
        strain.value("BlockProvincesAmount", s.StrainBlockProvincesAmount);
    s.BaseZombiesFractionID = strain.value("BaseZombiesFractionID", s.BaseZombiesFractionID);
    s.ZombieFractionToSpawn = strain.value("ZombieFractionToSpawn", s.ZombieFractionToSpawn);
    s.SpawnOnBaseZombieFractionProvinces =
        strain.value("SpawnOnBaseZombieFractionProvinces", s.SpawnOnBaseZombieFractionProvinces);
    s.ProvincesToHit = Section(data, "NukeAttack").value("ProvincesToHit", s.ProvincesToHit);
    s.TurnsToApplyBonusTo =
        Section(data, "PanaceaPopUp").value("TurnsToApplyBonusTo", s.TurnsToApplyBonusTo);
    s.ProvincesCountUnderAttack =
        Section(data, "ZombieInfectionPopUp")
            .value("ProvincesCountUnderAttack", s.ProvincesCountUnderAttack);
    return s;
}
