#include "events/VirusEvent.h"

#include "economy/BalanceSetting.h"
#include "services/PopUpsManager.h"

void VirusEvent::OnNo() {
    PopUpsManager::ClosePopUp();
    BalanceSetting::SetPowerMultiplier(c_virusMultiplier);
}

void VirusEvent::EventClean() {
    BalanceSetting::SetPowerMultiplier(1);
}
