// Runs the built game as a child process in a fresh data folder and reads what it printed, its
// exit status and its JSON dumps, so the command line is tested as a player or a script uses it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct GameRun {
    int status = -1;     // exit status, or -1 when the game did not exit normally
    std::string output;  // standard output and error together
};

class GameProcess {
public:
    GameProcess();
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Runs the game with `args` plus --data-dir of this run's folder.
    GameRun Run(std::vector<std::string> args) const;
    // A file in this run's folder (the data folder itself is its "data" subfolder).
    std::filesystem::path File(const std::string& name) const { return _dir / name; }
    std::filesystem::path WriteFile(const std::string& name, const std::string& text) const;
    nlohmann::json ReadJson(const std::string& name) const;
    const std::filesystem::path& DataDir() const { return _dataDir; }

    // The script lines of a first start as a player plays it, up to the first battle: the terms
    // and the data consent accepted, France found by typing `typed` in the search and picked,
    // Start tapped.
    static std::string FirstRunLines(const std::string& typed = "France");

private:
    std::filesystem::path _dir, _dataDir;
};
