/*
 * Turns the arguments into one kind of run and its outcome into the exit status. A command line
 * that does not parse ends with 2 before anything else happens; help and the asset check are
 * answered next. The other modes run inside one try block that turns an escaping exception into
 * status 1. They are tested in a fixed order, so the first one asked for wins: replay, balance
 * lab, single lab battle, lab worker, then the ordinary game.
 */
#include "app/Application.h"

#include <iostream>
#include <optional>

#include "app/BalanceLab.h"
#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/LabBattle.h"
#include "app/ReplayRunner.h"
#include "app/Script.h"
#include "app/WindowRunner.h"
#include "content/AssetLoadCheck.h"
#include "content/AssetValidator.h"
#include "platform/core/GameError.h"

namespace {
constexpr int c_ok = 0, c_failed = 1, c_badInput = 2;

int BadInput(const std::string& what) {
    std::cerr << "borderfall: " << what << "\nTry 'borderfall --help'.\n";
    return c_badInput;
}

std::filesystem::path AssetsDir(const LaunchOptions& options) {
    return options.assetsDir.empty() ? std::filesystem::path(BuildInfo::DefaultAssetsDir())
                                     : options.assetsDir;
}

// The content's rules, then whether the game's readers load it all.
int ValidateAssets(const LaunchOptions& options) {
    // The failures of both checks go into one list, so the printed count and the exit status cover
    // the two together.
    auto failures = AssetValidator(AssetsDir(options)).Validate();
    for (AssetFailure& failure : AssetLoadCheck(AssetsDir(options)).Check())
        failures.push_back(std::move(failure));
    for (const AssetFailure& failure : failures) std::cout << failure.Describe() << "\n";
    std::cout << AssetValidator(AssetsDir(options)).ColourFigures() << "\n";
    std::cout << (failures.empty() ? "assets: no failures\n"
                                   : "assets: " + std::to_string(failures.size()) + " failures\n");
    return failures.empty() ? c_ok : c_failed;
}

// The window opens when one is wanted and can be had; a run that wants one on a machine without
// a display says so and plays headless.
bool UseWindow(const LaunchOptions& options) {
    // Autoplay, a script and a screenshot each mean a headless run, so the display is looked for,
    // and its absence reported, only when none of them is set.
    const bool wantsWindow = !options.headless && !options.autoplay && options.script.empty() &&
                             options.screenshot.empty();
    if (!wantsWindow) return false;
    if (WindowRunner::Available()) return true;
    std::cerr << "borderfall: no display found, running headless\n";
    return false;
}

int Run(const LaunchOptions& options) {
    // The script is loaded before the session is built, so a script that does not load ends with
    // status 2 and no session.
    std::optional<Script> script;
    if (!options.script.empty()) {
        std::string error;
        script = Script::Load(options.script, error);
        if (!script) return BadInput(error);
    }
    const bool window = UseWindow(options);
    // Optional so that the try block covers the construction alone: a GameError thrown later,
    // during the run, goes up to Main and gives 1 instead of 2.
    std::optional<GameSession> session;
    try {
        session.emplace(options);
    } catch (const GameError& e) {
        return BadInput(e.what());
    }
    // The runner gets a pointer into the local optional, which outlives the call, or null when no
    // script was given.
    return window ? WindowRunner::Run(*session, options)
                  : HeadlessRunner::Run(*session, options, script ? &*script : nullptr);
}
}  // namespace

namespace Application {
int Main(int argc, char** argv) {
    const CommandLineResult parsed =
        CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Ok()) return BadInput(parsed.error);
    if (parsed.options.help) {
        std::cout << CommandLine::Usage();
        return c_ok;
    }
    if (parsed.options.validateAssets) return ValidateAssets(parsed.options);
    try {
        if (!parsed.options.replay.empty())
            return ReplayRunner::Run(parsed.options.replay, AssetsDir(parsed.options));
        if (parsed.options.balanceLab) return BalanceLab::Run(parsed.options);
        if (parsed.options.labBattle) return LabBattle::Run(parsed.options);
        if (parsed.options.labWorker) return LabBattle::Serve(parsed.options, std::cin, std::cout);
        return Run(parsed.options);
    } catch (const std::exception& e) {
        std::cerr << "borderfall: " << e.what() << "\n";
        return c_failed;
    }
}
}  // namespace Application
