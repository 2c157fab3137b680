/*
 * Reports the purchase, then starts the panacea for the caller's fraction, 67 by default.
 */
#include "zombies/events/PanaceaPopUp.h"

#include "zombies/ZombieAILogic.h"
#include "zombies/events/ZombieEventReport.h"

void PanaceaPopUp::YesAction() {
    ZombieEventReport::Send("zombie_panacea");
    ZombieAILogic::SetPanacea(callerFractionID, _turnsToApplyBonusTo);
}
