// The zombie defence of one province of the player, bought in the province-upgrade panel when the
// zombies plan to take it: the province leaves every zombie plan and stays untouchable for three
// map visits, marked by a fortification.
#pragma once

#include "economy/ProvinceUpgrade.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class ZombieFractionsHandler;

class ZombieDefenceUpgrade final : public ProvinceUpgrade {
public:
    static constexpr int c_defenceForNTurns = 3;

    // Set in the scene.
    Ref<ZombieFractionsHandler> _zFractionsHandler;
    int _cost = 1000;

    Event<const Province&> OnProvinceProtected;

    // The defence's turns left on the selected province.
    int Count() override;
    // The purchase's effect is OnUpgrade: a level of its own would only repeat it.
    void SetCount(int) override {}
    int Cost() override { return _cost; }
    float Value() override { return 1; }
    std::string UpgradeText() override { return "zombie defence"; }
    std::string UpgradeCode() override { return "DEFENCE_UPGRADE"; }
    // The selected province is not defended now.
    bool Condition() override;
    // The zombies plan to take the province, or it is defended now.
    bool NeedShow() override;
    void OnUpgrade() override;

private:
    int Level(const Province& province) const override { return province.ZombieDefenceTurns(); }
    void SetLevel(Province& province, int level) const override {
        province.SetZombieDefenceTurns(level);
    }
};
