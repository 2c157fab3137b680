/*
 * Answers questions about the zombie fractions by walking the scene's AI list, whose empty slots
 * are skipped, and looking up each fraction by id. The outbreak flag lives in the save store, not
 * in the component, so it can be read without a handler.
 */
#include "zombies/ZombieFractionsHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/store/SaveStore.h"
#include "worldmap/model/Fraction.h"
#include "zombies/ZombieAILogic.h"

void ZombieFractionsHandler::Awake() {
    Instance = this;
}

bool ZombieFractionsHandler::ZombieIsSpawned() {
    return Engine::Current().Saves().LoadBool(c_zombieStartedKey);
}

void ZombieFractionsHandler::SetZombieIsSpawned(bool spawned) {
    Engine::Current().Saves().SaveBool(c_zombieStartedKey, spawned);
}

int ZombieFractionsHandler::GetRandomZombieFractionID() const {
    std::vector<int> fractions;
    for (const Ref<ZombieAILogic>& ai : _zombieAis)
        if (ai) fractions.push_back(ai->_zombieFractionID);
    return DrawOwning(fractions);
}

int ZombieFractionsHandler::GetRandomZombieFractionIDFromStaticList() {
    return DrawOwning({ZombieFractions.begin(), ZombieFractions.end()});
}

// Filtering before the draw gives every landholder the same chance: if 67 owns nothing and 68 owns
// two provinces, 68 is certain.
int ZombieFractionsHandler::DrawOwning(const std::vector<int>& fractions) {
    std::vector<int> owning;
    for (int id : fractions) {
        const Fraction* fraction = Fraction::ById(id);
        if (fraction && !fraction->Provinces.empty()) owning.push_back(id);
    }
    if (owning.empty()) return -1;
    // The upper bound is exclusive, so two owners give index 0 or 1; the empty case has to leave
    // earlier.
    return owning[size_t(Engine::Current().GetRandom().Range(0, int(owning.size())))];
}

std::vector<ProvincePtr> ZombieFractionsHandler::GetAllZombieProvinces(int fraction) const {
    // An unknown id gives an empty list, and so does a known fraction without land. The result is
    // a separate list, so callers may change ownership while they walk it.
    if (fraction >= 0) {
        const Fraction* own = Fraction::ById(fraction);
        return own ? own->Provinces : std::vector<ProvincePtr>{};
    }
    std::vector<ProvincePtr> all;
    for (const Ref<ZombieAILogic>& ai : _zombieAis) {
        const Fraction* own = ai ? Fraction::ById(ai->_zombieFractionID) : nullptr;
        if (own) all.insert(all.end(), own->Provinces.begin(), own->Provinces.end());
    }
    return all;
}

bool ZombieFractionsHandler::ZombiesPlanningToConquereOnNextTurn(const Province& province) const {
    for (const Ref<ZombieAILogic>& ai : _zombieAis)
        if (ai && ai->PlanningToConquereOnNextTurn(province)) return true;
    return false;
}

void ZombieFractionsHandler::ProtectProvinceFromAllZombies(const Province& province) {
    for (const Ref<ZombieAILogic>& ai : _zombieAis)
        if (ai) ai->RemoveProvinceFromConquerPlans(province);
}
