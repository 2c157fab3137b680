#include "app/LabBattle.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "app/BattleTally.h"
#include "app/GameSession.h"
#include "app/LabBattleFailure.h"
#include "autoplay/Autoplay.h"
#include "worldmap/model/WorldMapData.h"

namespace {
constexpr int c_ok = 0, c_failed = 1;
constexpr size_t c_readChunk = 4096;

// A fresh folder for the worker's stores and log, gone when the battle is over.
class ScratchFolder {
public:
    ScratchFolder() {
        _path = std::filesystem::temp_directory_path() /
                ("borderfall-lab-" + std::to_string(::getpid()));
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

// The world map, which every battle reads and which never changes, read once before the first
// battle's process is forked, so each battle starts with it in memory. Nothing of a game is made
// here: a battle's process starts as a fresh one would.
void ReadSharedData(const LaunchOptions& options) {
    GameSession::UseAssets(options);
    WorldMapData::Get();
}

// The battle in a process forked from the worker: the game keeps global instances, so every
// battle gets a copy of the worker as it was before any game ran, and plays as in a process of
// its own. A battle that crashes takes only its copy down and is named as a failure.
std::string PlayedInCopy(const LaunchOptions& options, int level, uint32_t seed) {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0)
        return LabBattleFailure{level, seed, "no pipe for the battle"}.Line();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        const std::string line = LabBattle::PlayedLine(options, level, seed) + "\n";
        const bool written = ::write(ends[1], line.data(), line.size()) == ssize_t(line.size());
        ::_exit(written ? c_ok : c_failed);
    }
    ::close(ends[1]);
    if (pid < 0) {
        ::close(ends[0]);
        return LabBattleFailure{level, seed, "no process for the battle"}.Line();
    }
    std::string text;
    std::array<char, c_readChunk> chunk{};
    for (ssize_t got; (got = ::read(ends[0], chunk.data(), chunk.size())) != 0;)
        if (got > 0)
            text.append(chunk.data(), size_t(got));
        else if (errno != EINTR)
            break;
    ::close(ends[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const std::string line = text.substr(0, text.find('\n'));
    if (LabBattleResult::Parse(line) || LabBattleFailure::Parse(line)) return line;
    return LabBattleFailure{level, seed,
                            "the battle's process ended without a result (" +
                                LabBattleFailure::ProcessEnd(status) + ")"}
        .Line();
}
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
    GameSession::UseAssets(options);
    const ScratchFolder folder;
    const BalanceLabSettings settings = BalanceLabSettings::Load();
    LaunchOptions game = GameOptions(options, level, settings);
    game.dataDir = folder.Path();
    GameSession session(game);
    BattleTally tally(session.GetEngine());
    // The bot plays one battle; the run stops as soon as it is decided or reaches the cap.
    bool timedOut = false;
    const ListenerHandle stop = session.GetEngine().OnEndOfFrame.AddListener([&] {
        timedOut = timedOut || (tally.Running() && tally.Seconds() >= settings.battleSecondsCap);
        if (tally.Won() || timedOut) session.GetEngine().Quit();
    });
    AutoplayOptions autoplay;
    autoplay.battles = 1;
    autoplay.seed = options.seed;
    std::ostringstream lines;
    Autoplay bot(session.GetEngine(), autoplay, lines);
    std::string botError;
    bot.Run(botError);
    session.GetEngine().OnEndOfFrame.RemoveListener(stop);
    if (timedOut)
        return LabBattleResult{level,        options.seed, false, tally.Seconds(), tally.Produced(),
                               tally.Lost(), true};
    if (!tally.Won()) {
        error = "the battle did not end" + (botError.empty() ? "" : ": " + botError);
        return std::nullopt;
    }
    return LabBattleResult{level,           options.seed,     *tally.Won(),
                           tally.Seconds(), tally.Produced(), tally.Lost()};
}

std::string PlayedLine(const LaunchOptions& options, int level, uint32_t seed) {
    LaunchOptions seeded = options;
    seeded.seed = seed;
    std::string error;
    try {
        if (const auto result = Play(seeded, level, error)) return result->Line();
    } catch (const std::exception& e) {
        error = e.what();
    }
    return LabBattleFailure{level, seed, error}.Line();
}

int Run(const LaunchOptions& options) {
    const std::string line = PlayedLine(options, *options.labBattle, options.seed);
    std::cout << line << std::endl;
    return LabBattleResult::Parse(line) ? c_ok : c_failed;
}

int Serve(const LaunchOptions& options, std::istream& jobs, std::ostream& out) {
    ReadSharedData(options);
    for (std::string job; std::getline(jobs, job);) {
        std::istringstream fields(job);
        int level = -1;
        uint32_t seed = 0;
        if (!(fields >> level >> seed) || level < 0) {
            std::cerr << "borderfall: not a lab job: \"" << job << "\"\n";
            return c_failed;
        }
        out << PlayedInCopy(options, level, seed) << std::endl;
    }
    return c_ok;
}

}  // namespace LabBattle
