// A short story event of the world map, shown through the pop-up queue. By default it may always
// be offered and always opens; an event with a lasting effect undoes it in EventClean.
#pragma once

#include "events/PopUp.h"

class MapEvent : public PopUp {
public:
    bool ConditionToShow() override { return true; }
    bool TryOpen() override { return true; }
    // Undoes the event's lasting effect; nothing in the game calls it yet.
    virtual void EventClean() {}

    // Hands the event to the pop-up queue.
    void CallEventPopUp();
};
