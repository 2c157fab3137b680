// The map scene's directory of the zombie fractions: their fixed ids, whether the outbreak has
// begun, and the questions asked of all zombie AIs at once (what they plan, which provinces they
// hold, protecting a province from all of them).
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "worldmap/model/Province.h"
#include "worldmap/model/ZombieFractionIds.h"

class ZombieAILogic;

class ZombieFractionsHandler final : public Component {
public:
    static constexpr auto ZombieFractions = ZombieFractionIds::ZombieFractions;
    static constexpr const char* c_zombieStartedKey = "IS_ZOMBIE_STARTED";

    // The live handler of the map scene, when one is loaded.
    static inline Ref<ZombieFractionsHandler> Instance;

    // Set in the scene: the zombie AIs, one per zombie fraction.
    std::vector<Ref<ZombieAILogic>> _zombieAis;

    const std::vector<Ref<ZombieAILogic>>& Fractions() const { return _zombieAis; }

    // The outbreak has begun; set once when it starts and never cleared.
    static bool ZombieIsSpawned();
    static void SetZombieIsSpawned(bool spawned);

    static bool IsZombieFraction(int fraction) {
        return ZombieFractionIds::IsZombieFraction(fraction);
    }

    // One of the zombie AIs' fractions that owns a province, drawn uniformly; -1 when none does.
    int GetRandomZombieFractionID() const;
    // The same over the fixed zombie ids.
    static int GetRandomZombieFractionIDFromStaticList();
    // A zombie fraction's provinces; for a negative id those of every zombie AI's fraction, in
    // the AIs' order.
    std::vector<ProvincePtr> GetAllZombieProvinces(int fraction) const;
    // Some zombie AI plans to take the province on the next AI turn.
    bool ZombiesPlanningToConquereOnNextTurn(const Province& province) const;
    // The province leaves every zombie plan.
    void ProtectProvinceFromAllZombies(const Province& province);

private:
    void Awake() override;
    static int DrawOwning(const std::vector<int>& fractions);
};
