// Runs the game in its desktop window until the player closes it (or --seconds/--frames pass),
// then ends the run like every other.
#pragma once

#include "app/LaunchOptions.h"

class GameSession;

class WindowRunner {
public:
    // Whether this build and this machine can open the window.
    static bool Available();
    // The program's exit status, as HeadlessRunner's.
    static int Run(GameSession& session, const LaunchOptions& options);
};
