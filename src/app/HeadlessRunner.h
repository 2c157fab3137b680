// Runs the game without a window as fast as the machine goes: the script, then --seconds or
// --frames (a few seconds when neither a script nor a length is given), or the autoplay bot for
// its battles or that length; then the shutdown, the --dump and the --screenshot.
#pragma once

#include "app/LaunchOptions.h"
#include "app/Script.h"

class GameSession;

class HeadlessRunner {
public:
    static constexpr double c_defaultSeconds = 3;

    // The program's exit status: 0 when the run went through, 1 when the script failed at
    // run time, the autoplay got stuck or an output file could not be written.
    static int Run(GameSession& session, const LaunchOptions& options, const Script* script);
};
