// What the command line asks of one run of the game: how it runs (window, headless, screenshot),
// for how long, with which seed and log level, folders, script, console commands and store presets,
// and what the autoplay bot is to play.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/StorePreset.h"
#include "platform/core/Log.h"

struct LaunchOptions {
    bool headless = false;
    bool autoplay = false;
    bool validateAssets = false;
    bool help = false;
    std::optional<double> seconds;
    std::optional<int64_t> frames;
    uint32_t seed = 1;
    LogLevel logLevel = LogLevel::Info;  // --log-level: the lowest level written out
    std::filesystem::path dataDir;       // empty: the player's data folder
    std::filesystem::path assetsDir;     // empty: the assets of the build
    std::filesystem::path script;
    std::string scene;  // --scene: a scene name to start in instead of the boot scene
    std::vector<std::string> consoleCommands;
    std::vector<PrefPreset> prefs;
    std::vector<SavePreset> saves;
    std::filesystem::path dump;
    std::filesystem::path replay;  // --replay: a recorded battle to play again and check
    std::filesystem::path screenshot;
    std::optional<int> width, height;  // --size
    std::optional<int> battles;        // --battles: autoplay only
    std::string country;               // --country: autoplay only; empty picks one by the seed
    // --balance-lab: battles per level between the battle AI and the bot's tactics, in worker
    // processes; --levels and --out go with it.
    bool balanceLab = false;
    std::optional<std::pair<int, int>> levels;  // --levels A-B, both included
    std::filesystem::path out;                  // --out: the folder of balance.csv and balance.png
    // --lab-battle LEVEL: one worker's battle at that level (with --seed), its result on one line.
    std::optional<int> labBattle;
    // --lab-worker: many such battles in one process, a "LEVEL SEED" line each on standard input.
    bool labWorker = false;
};
