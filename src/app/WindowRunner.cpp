#include "app/WindowRunner.h"

#include <iostream>

#include "app/GameSession.h"
#include "app/RunOutputs.h"
#include "platform/core/GameError.h"
#if BF_HAVE_FRONTEND
#include "frontend/GameWindow.h"
#include "frontend/SdlLibrary.h"
#endif

#if BF_HAVE_FRONTEND
bool WindowRunner::Available() {
    return SdlLibrary::DisplayAvailable();
}

int WindowRunner::Run(GameSession& session, const LaunchOptions& options) {
    bool ok = session.RunConsoleCommands(options);
    WindowSettings settings;
    // The size is overridden only when both width and height are given; one alone leaves the
    // defaults.
    if (options.width && options.height) {
        settings.width = *options.width;
        settings.height = *options.height;
    }
    if (options.frames) settings.frames = *options.frames;
    // Seconds are turned into frames and win over a frame count when both are set.
    if (options.seconds) settings.frames = session.FramesFor(*options.seconds);
    try {
        GameWindow window(session.GetEngine(), session.GetServices(), settings);
        window.Run([&session](float seconds) { session.Step(seconds); });
    } catch (const GameError& e) {
        std::cerr << "borderfall: the window failed: " << e.what() << "\n";
        ok = false;
    }
    // Finish stands left of && so that it runs even after an earlier failure.
    ok = RunOutputs::Finish(session, options) && ok;
    return ok ? 0 : 1;
}
#else
bool WindowRunner::Available() {
    return false;
}

int WindowRunner::Run(GameSession&, const LaunchOptions&) {
    return 1;
}
#endif
