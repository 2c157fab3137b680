// Plays a Script against a game session through the same input a player uses. Input commands
// take effect in the frames they run: press, release, key and type run one frame, tap two
// (press, release), drag one per step plus the release.
#pragma once

#include <string>

#include "app/Script.h"
#include "autoplay/ScriptedInput.h"

class GameSession;

class ScriptRunner {
public:
    explicit ScriptRunner(GameSession& session);

    // Runs every command in order; false with `error` set to "FILE:LINE: what went wrong" when
    // one fails (a click on nothing, a console command that fails, a dump that cannot be written).
    bool Run(const Script& script, std::string& error);

private:
    bool RunCommand(const ScriptCommand& command, std::string& error);
    // Where `click NAME` taps: the centre of the visible UI element of that name, else of the
    // active scene object with a collider of that name, in screen pixels.
    bool FindClickTarget(const std::string& name, Vector2& screen);
    // Runs frames until `name` can be clicked, at most `seconds`; whether it could.
    bool WaitFor(const std::string& name, double seconds);
    bool OnScreen(Vector2 screen) const;
    Vector2 ToScreen(Vector2 reference);

    GameSession& _session;
    ScriptedInput _input;
};
