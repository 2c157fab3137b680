// A modal window of the world map. Windows are never shown directly: they are handed to the
// pop-up queue, which shows one at a time and asks each, just before showing it, to fill itself
// in or to be skipped.
#pragma once

#include "platform/core/Component.h"

class PopUp : public Component {
public:
    // Set in the scene: a window that a full window opens over itself (the skin menu's pack
    // shop), so it shows while that full window holds the queue.
    bool ShowsOverHold = false;

    // Whether the window may be offered now; no side effects.
    virtual bool ConditionToShow() = 0;
    // Prepares the window's content afresh just before it is shown; false skips it. May run more
    // than once for one showing: the last call's choices are the ones shown.
    virtual bool TryOpen() = 0;
};
