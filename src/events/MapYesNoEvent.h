// A map event the player answers: yes paid with money, yes paid by watching a rewarded ad, or no.
#pragma once

#include "events/MapEvent.h"

class MapYesNoEvent : public MapEvent {
public:
    virtual bool CanUseAD() const { return false; }
    virtual bool YesCondition() = 0;
    // Bound to the window's three buttons.
    virtual void OnYes() = 0;
    virtual void OnYesAD() = 0;
    virtual void OnNo() = 0;
};
