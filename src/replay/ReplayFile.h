// The replay files in the data folder: one small file a battle, the last 20 kept, each written
// crash-safe like the stores. Reading checks that the file is whole and comes from this very
// build: a replay of another build would play wrongly, so it is refused with the reason.
#pragma once

#include <filesystem>
#include <string>

#include "replay/BattleRecord.h"

struct ReplayRead {
    BattleRecord record;
    std::string error;  // empty when the file can be played
    bool Ok() const { return error.empty(); }
};

class ReplayFile {
public:
    static constexpr const char* c_format = "borderfall-replay";
    static constexpr int c_layout = 2;  // 2: keys, the power's worth, the steps' phase
    static constexpr int c_kept = 20;
    static constexpr const char* c_folder = "replays";

    // Writes the record as the next numbered file under `dataDir`/replays and removes the oldest
    // beyond the last 20. Returns the file written, or an empty path when writing failed.
    static std::filesystem::path Keep(const std::filesystem::path& dataDir,
                                      const BattleRecord& record);
    // The newest replay kept under `dataDir`, or an empty path when none is.
    static std::filesystem::path Newest(const std::filesystem::path& dataDir);
    // Reads a file for playing with the build `version`; never changes it.
    static ReplayRead Read(const std::filesystem::path& path, const std::string& version);

private:
    static std::filesystem::path NextPath(const std::filesystem::path& folder);
    static void DropOldest(const std::filesystem::path& folder);
};
