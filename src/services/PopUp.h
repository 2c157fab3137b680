// A modal window of the world map. Windows are never shown directly: they are handed to the
// pop-up queue, which shows one at a time and asks each, just before showing it, to fill itself
// in or to be skipped.
#pragma once

#include "platform/core/Component.h"

class PopUp : public Component {
public:
    // Whether the window may be offered now; no side effects.
    virtual bool ConditionToShow() = 0;
    // Prepares the window's content afresh just before it is shown; false skips it. May run more
    // than once for one showing: the last call's choices are the ones shown.
    virtual bool TryOpen() = 0;
};
