// The rate-the-game window. A stand-in with the operation the battle calls after a win; the
// window and its conditions come with the player-services work.
#pragma once

class RateUsWindow {
public:
    static void Active() {}
};
