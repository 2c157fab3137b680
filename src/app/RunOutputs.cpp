/*
 * Ends a session in three steps and reports whether all that were asked for worked. A failed step
 * is printed and remembered but does not stop the ones after it, so a failed screenshot still lets
 * the session shut down.
 */
#include "app/RunOutputs.h"

#include <iostream>

#include "app/DumpWriter.h"
#include "app/GameSession.h"
#include "platform/core/Log.h"
#if BF_HAVE_FRONTEND
#include "frontend/Screenshot.h"
#endif

namespace {
bool WriteScreenshot(GameSession& session, const std::filesystem::path& file, std::string& error) {
#if BF_HAVE_FRONTEND
    return Screenshot::Save(session.GetEngine(), session.GetServices(), file, error);
#else
    (void)session;
    error = file.string() + ": this build has no front end to paint a screenshot";
    return false;
#endif
}
}  // namespace

bool RunOutputs::Finish(GameSession& session, const LaunchOptions& options) {
    bool ok = true;
    std::string error;
    if (!options.screenshot.empty() && !WriteScreenshot(session, options.screenshot, error)) {
        std::cerr << "borderfall: " << error << "\n";
        ok = false;
    }
    // The screenshot needs the session before shutdown and the dump the state after it, so neither
    // may move across this call.
    if (!session.Shutdown()) {
        std::cerr << "borderfall: the quit save failed: " << session.GetEngine().StoreProblem()
                  << "\n";
        ok = false;
    }
    if (!options.dump.empty() && !DumpWriter::Write(session.GetEngine(), options.dump, error)) {
        std::cerr << "borderfall: " << error << "\n";
        ok = false;
    }
    return ok;
}
