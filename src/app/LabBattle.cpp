#include "app/LabBattle.h"

#include <filesystem>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include "app/BattleTally.h"
#include "app/BuildInfo.h"
#include "app/GameSession.h"
#include "autoplay/Autoplay.h"
#include "platform/assets/Resources.h"

namespace {
constexpr int c_ok = 0, c_failed = 1;

// A fresh folder for the worker's stores and log, gone when the battle is over.
class ScratchFolder {
public:
    explicit ScratchFolder(uint32_t seed, int level) {
        _path = std::filesystem::temp_directory_path() /
                ("borderfall-lab-" + std::to_string(::getpid()) + "-" + std::to_string(level) +
                 "-" + std::to_string(seed));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
}  // namespace

namespace LabBattle {

LaunchOptions GameOptions(const LaunchOptions& lab, int level, const BalanceLabSettings& settings) {
    LaunchOptions game;
    game.headless = true;
    game.autoplay = true;
    game.seed = lab.seed;
    game.logLevel = lab.logLevel;
    game.assetsDir = lab.assetsDir;
    game.prefs.push_back({"Level", level});
    for (PrefPreset& upgrade : settings.UpgradesAt(level)) game.prefs.push_back(upgrade);
    return game;
}

std::optional<LabBattleResult> Play(const LaunchOptions& options, int level, std::string& error) {
    Resources::SetRoot(options.assetsDir.empty()
                           ? std::filesystem::path(BuildInfo::DefaultAssetsDir())
                           : options.assetsDir);
    const ScratchFolder folder(options.seed, level);
    LaunchOptions game = GameOptions(options, level, BalanceLabSettings::Load());
    game.dataDir = folder.Path();
    GameSession session(game);
    BattleTally tally(session.GetEngine());
    // The bot plays one battle; the run stops as soon as it is decided.
    const ListenerHandle stop = session.GetEngine().OnEndOfFrame.AddListener([&] {
        if (tally.Won()) session.GetEngine().Quit();
    });
    AutoplayOptions autoplay;
    autoplay.battles = 1;
    autoplay.seed = options.seed;
    std::ostringstream lines;
    Autoplay bot(session.GetEngine(), autoplay, lines);
    std::string botError;
    bot.Run(botError);
    session.GetEngine().OnEndOfFrame.RemoveListener(stop);
    if (!tally.Won()) {
        error = "the battle at level " + std::to_string(level) + " with seed " +
                std::to_string(options.seed) + " did not end" +
                (botError.empty() ? "" : ": " + botError);
        return std::nullopt;
    }
    return LabBattleResult{level,           options.seed,     *tally.Won(),
                           tally.Seconds(), tally.Produced(), tally.Lost()};
}

int Run(const LaunchOptions& options) {
    std::string error;
    const auto result = Play(options, *options.labBattle, error);
    if (!result) {
        std::cerr << "borderfall: " << error << "\n";
        return c_failed;
    }
    std::cout << result->Line() << std::endl;
    return c_ok;
}

}  // namespace LabBattle
