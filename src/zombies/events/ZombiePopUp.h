// A zombie event of the outbreak: a priced yes/no map event offered on behalf of one zombie
// fraction, which the scheduler names before queueing it.
#pragma once

#include "events/MoneyCostEvent.h"

class ZombiePopUp : public MoneyCostEvent {
public:
    // The zombie fraction on whose behalf the event is shown.
    virtual void SetCallerFractionId(int fractionId) = 0;
};
