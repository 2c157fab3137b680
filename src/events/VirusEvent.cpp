/*
 * Declining sets the power multiplier to 0.5, and EventClean puts it back to 1.
 */
#include "events/VirusEvent.h"

#include "economy/BalanceSetting.h"
#include "events/PopUpsManager.h"

void VirusEvent::OnNo() {
    PopUpsManager::ClosePopUp();
    BalanceSetting::SetPowerMultiplier(c_virusMultiplier);
}

void VirusEvent::EventClean() {
    BalanceSetting::SetPowerMultiplier(1);
}
