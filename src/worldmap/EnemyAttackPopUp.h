// The enemy-attack window of the world map: the player may defend by watching a rewarded ad,
// defend by hand or give up. None of the choices changes the map; each one ends the window.
#pragma once

#include "services/PopUp.h"

class EnemyAttackPopUp final : public PopUp {
public:
    static constexpr const char* c_paidDefencePlacement = "paid_defence_region";

    bool ConditionToShow() override { return true; }
    bool TryOpen() override { return true; }

    // The window's three choices, bound to its buttons in the scene. The paid one closes the
    // window once the ad shows or rewards; without an ad manager the window stays up.
    void PaidDefenceRegion();
    void ManualDefenceRegion();
    void GiveUpRegion();

private:
    // The ad reports both its display and its reward: only the first may close the window, or
    // the second would close the next one in the queue unseen.
    void CloseIfShown();
};
