// What the live rate-us window does when the game asks it to open: it shows itself unless its
// conditions say no (the player already rated, too low a level, shown too recently).
#pragma once

class IRateUsWindow {
public:
    virtual ~IRateUsWindow() = default;
    virtual void TryOpenInGameView(bool ignoreConditions) = 0;
};
