// A map event with a single OK button, which carries out the event.
#pragma once

#include "events/MapEvent.h"

class MapOkEvent : public MapEvent {
public:
    // Bound to the window's OK button.
    virtual void OnOk() = 0;
};
