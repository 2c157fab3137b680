/*
 * Takes a session from its console commands to the exit status without a window. Run hands control
 * to the bot or to the script and timed frames, then to RunOutputs, and combines their results.
 * Meanwhile a stop signal only sets a flag, which an end-of-frame listener turns into an engine
 * quit.
 */
#include "app/HeadlessRunner.h"

#include <csignal>
#include <iostream>

#include "app/GameSession.h"
#include "app/RunOutputs.h"
#include "app/ScriptRunner.h"
#include "autoplay/Autoplay.h"
#include "platform/audio/HeadlessSound.h"

namespace {
// A signal handler may do very little; volatile sig_atomic_t is a type the language lets it write.
volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int) {
    g_stopSignal = 1;
}

// A terminal's Ctrl+C or a kill ends the run like a quit: the game still saves on the way out.
class StopOnSignal {
public:
    explicit StopOnSignal(Engine& engine) : _engine(engine) {
        // Cleared before the handlers go in, so an old signal cannot end this run and a new one is
        // not lost.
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

AutoplayOptions AutoplayOptionsFor(GameSession& session, const LaunchOptions& options,
                                   const HeadlessSound* sound) {
    AutoplayOptions autoplay;
    autoplay.battles = options.battles.value_or(AutoplayOptions::c_defaultBattles);
    // Frames win over seconds; with neither, the bot's own default length stays.
    if (options.frames)
        autoplay.frames = *options.frames;
    else if (options.seconds)
        autoplay.frames = session.FramesFor(*options.seconds);
    autoplay.country = options.country;
    autoplay.seed = options.seed;
    // The callback keeps the raw pointer, so the sound must outlive the bot; Run owns it past that
    // call.
    if (sound) autoplay.clipStarts = [sound] { return sound->ClipStarts(); };
    return autoplay;
}

// The bot plays until its battles are done or the run's length is used up.
bool RunAutoplay(GameSession& session, const LaunchOptions& options, const HeadlessSound* sound) {
    Autoplay bot(session.GetEngine(), AutoplayOptionsFor(session, options, sound), std::cout);
    std::string error;
    if (bot.Run(error)) return true;
    std::cerr << "borderfall: " << error << "\n";
    return false;
}

// The script, then the run's length (a few seconds when neither is given).
bool RunScripted(GameSession& session, const LaunchOptions& options, const Script* script) {
    // A failed script affects the status but does not cancel the frames below.
    bool ok = true;
    if (script) {
        std::string error;
        if (!ScriptRunner(session).Run(*script, error)) {
            std::cerr << "borderfall: " << error << "\n";
            ok = false;
        }
    }
    // This length comes on top of the frames the script used.
    if (options.frames)
        session.RunFrames(*options.frames);
    else if (options.seconds)
        session.RunSeconds(*options.seconds);
    else if (!script)
        session.RunSeconds(HeadlessRunner::c_defaultSeconds);
    return ok;
}
}  // namespace

int HeadlessRunner::Run(GameSession& session, const LaunchOptions& options, const Script* script) {
    // Lives until Run returns, so a signal while the outputs are written does not kill the
    // process.
    StopOnSignal stop(session.GetEngine());
    const auto sound = HeadlessSound::Open(session.GetEngine());
    bool ok = session.RunConsoleCommands(options);
    // The run is the left operand, so it happens even after a failed console command, though the
    // status is then 1. Finish below follows the same pattern, so a failed run still gets its
    // outputs.
    ok = (options.autoplay ? RunAutoplay(session, options, sound.get())
                           : RunScripted(session, options, script)) &&
         ok;
    ok = RunOutputs::Finish(session, options) && ok;
    return ok ? 0 : 1;
}
