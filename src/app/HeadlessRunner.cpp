#include "app/HeadlessRunner.h"

#include <csignal>
#include <iostream>

#include "app/GameSession.h"
#include "app/RunOutputs.h"
#include "app/ScriptRunner.h"

namespace {
volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int) {
    g_stopSignal = 1;
}

// A terminal's Ctrl+C or a kill ends the run like a quit: the game still saves on the way out.
class StopOnSignal {
public:
    explicit StopOnSignal(Engine& engine) : _engine(engine) {
        g_stopSignal = 0;
        _previousTerm = std::signal(SIGTERM, OnStopSignal);
        _previousInt = std::signal(SIGINT, OnStopSignal);
        _listener = engine.OnEndOfFrame.AddListener([this] {
            if (g_stopSignal) _engine.Quit();
        });
    }
    ~StopOnSignal() {
        _engine.OnEndOfFrame.RemoveListener(_listener);
        std::signal(SIGTERM, _previousTerm);
        std::signal(SIGINT, _previousInt);
    }

private:
    Engine& _engine;
    ListenerHandle _listener;
    void (*_previousTerm)(int);
    void (*_previousInt)(int);
};
}  // namespace

int HeadlessRunner::Run(GameSession& session, const LaunchOptions& options, const Script* script) {
    StopOnSignal stop(session.GetEngine());
    bool ok = session.RunConsoleCommands(options);
    if (script) {
        std::string error;
        if (!ScriptRunner(session).Run(*script, error)) {
            std::cerr << "borderfall: " << error << "\n";
            ok = false;
        }
    }
    if (options.frames)
        session.RunFrames(*options.frames);
    else if (options.seconds)
        session.RunSeconds(*options.seconds);
    else if (!script)
        session.RunSeconds(c_defaultSeconds);
    ok = RunOutputs::Finish(session, options) && ok;
    return ok ? 0 : 1;
}
