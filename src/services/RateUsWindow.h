// The rate-the-game window as the rest of the game reaches it: a won battle asks the live window
// to open. The window itself comes with the player-services work; whatever window started last
// registers itself as the live one, and a window that is gone reads as none.
#pragma once

#include "platform/core/Ref.h"
#include "services/IRateUsWindow.h"

class RateUsWindow {
public:
    // Asks the live window to open if its conditions hold; nothing happens without one.
    static void Active() {
        if (_live) _live->TryOpenInGameView(false);
    }
    // The settings menu's button opens the live window whatever its conditions say.
    static void OpenFromSettings() {
        if (_live) _live->TryOpenInGameView(true);
    }
    static void SetLive(Ref<IRateUsWindow> window) { _live = window; }

private:
    static inline Ref<IRateUsWindow> _live;
};
