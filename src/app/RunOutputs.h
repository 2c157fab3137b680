// How every run ends, in a window or headless: the --screenshot of the last frame, the game's
// shutdown (quit saves, stores flushed), then the --dump of the state it left.
#pragma once

#include "app/LaunchOptions.h"

class GameSession;

class RunOutputs {
public:
    // False (each failure printed) when an output could not be written.
    static bool Finish(GameSession& session, const LaunchOptions& options);
};
