// The AI countries' province upgrades: after its move, each country tries as many upgrades as
// the player has levels, each on a random province of its own, mostly raising power.
#pragma once

#include <set>

#include "platform/core/Component.h"
#include "worldmap/WorldAiSettings.h"
#include "worldmap/model/Fraction.h"

class BotProvinceUpgrade final : public Component {
public:
    // Set in the scene.
    float _incomeUpgradeShare = WorldAiSettings{}.IncomeUpgradeShare;

    // `_shortCount` attempts, each on a uniformly random entry of the fraction's provinces; an
    // entry the fraction no longer owns wastes its attempt. Ends once nothing is left to raise.
    void UpgradeFraction(Fraction& fraction, int fracId);

private:
    // The level counter as the map scene was loaded: a level won in the battle counts from the
    // next visit.
    void Awake() override;
    void TryUpgrade(Province& province, int fracId);
    // The provinces of the fraction's list it owns and has not raised to the top yet.
    static std::set<const Province*> Raisable(const Fraction& fraction, int fracId);
    static bool AtTop(const Province& province);

    int _shortCount = 0;
};
