// The folder that holds the player's files (stores, analytics, notifications): the one given on
// the command line or by a test, else $XDG_DATA_HOME/borderfall, else ~/.local/share/borderfall.
#pragma once

#include <filesystem>

class DataFolder {
public:
    // The folder, created when missing, as an absolute path. Throws GameError naming the folder
    // when it cannot be created, or when no folder can be found at all.
    static std::filesystem::path Resolve(const std::filesystem::path& chosen = {});

private:
    static std::filesystem::path Default();
    static std::filesystem::path Home();
};
