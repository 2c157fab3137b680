// The enemy-attack window of the world map: a neighbouring AI country marches on one of the
// player's border provinces, and the window names both. The player may defend by watching a
// rewarded ad (the province holds), defend by hand (a battle on the attacker's border province)
// or give the province up (it takes the attacker's colour). The camera shows the province the
// answer was about.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "services/PopUp.h"
#include "worldmap/model/Province.h"

class RegionFractionsSystem;
class Text;

class EnemyAttackPopUp final : public PopUp {
public:
    static constexpr const char* c_paidDefencePlacement = "paid_defence_region";

    // Set in the scene.
    Ref<RegionFractionsSystem> FractionsSystem;
    Ref<Text> _text;
    std::string _anyAttackText;  // shown when no AI country borders the player's land
    float _cameraSize = 2.5f;
    float _cameraSpeed = 2;

    bool ConditionToShow() override { return true; }
    // Picks the attack and names it: the first of the player's provinces (the king's last) next
    // to an AI country's province. Without one (no AI neighbour, a single province left) the
    // window speaks of no province and its choices only end it.
    bool TryOpen() override;

    // The window's three choices, bound to its buttons in the scene. The paid one closes the
    // window once the ad shows or rewards; without an ad manager the window stays up.
    void PaidDefenceRegion();
    void ManualDefenceRegion();
    void GiveUpRegion();

    static std::string Describe(const std::string& attacker, const std::string& province);
    const ProvincePtr& AttackedProvince() const { return _attacked; }
    const ProvincePtr& AttackingProvince() const { return _attacking; }

private:
    // The ad reports both its display and its reward: only the first may close the window, or
    // the second would close the next one in the queue unseen.
    bool CloseIfShown();
    void ChooseAttack();
    void ShowAttackedProvince() const;

    ProvincePtr _attacked;
    ProvincePtr _attacking;
};
