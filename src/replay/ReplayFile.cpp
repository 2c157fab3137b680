/*
 * Keeps finished battles as numbered files in one folder and reads them back. Keep picks the next
 * number, writes the record and then removes the oldest files beyond the limit; the number in the
 * name is the only record of age. Read takes a file through its checks in turn, format, layout,
 * game version and then the fields, and brings older layouts up to date on the way. Its failures
 * come back as text in the result, not as exceptions.
 */
#include "replay/ReplayFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/GameError.h"
#include "platform/store/StoreFile.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr const char* c_prefix = "battle-";
constexpr const char* c_extension = ".json";

// The replay files of the folder, oldest first: their numbers grow with every battle.
std::vector<fs::path> Replays(const fs::path& folder) {
    // Sorted by number, not by name: as text, battle-1000000 would come before battle-999999 and
    // pass for the older one.
    std::vector<std::pair<long long, fs::path>> numbered;
    std::error_code error;
    // With the error code, a folder that does not exist yet gives an empty list and no exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(c_prefix) || !name.ends_with(c_extension)) continue;
        const std::string digits =
            name.substr(std::string(c_prefix).size(), name.size() - std::string(c_prefix).size() -
                                                          std::string(c_extension).size());
        // Passes over names such as battle-.json or battle-12a.json, so the conversion below gets
        // digits only.
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), ::isdigit)) continue;
        numbered.emplace_back(std::stoll(digits), entry.path());
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<fs::path> paths;
    for (auto& [number, path] : numbered) paths.push_back(path);
    return paths;
}

long long NumberOf(const fs::path& path) {
    const std::string name = path.filename().string();
    // The conversion stops at the first character that is no digit, so the extension can stay:
    // battle-000012.json gives 12. Meant for paths from Replays, whose names are known to hold a
    // number.
    return std::stoll(name.substr(std::string(c_prefix).size()));
}

// Brings the entries of an older layout up to this one, a step at a time.
void Upgrade(json& entries, int layout) {
    // Must run before BattleRecord::FromJson, which refuses entries without these keys. Raising
    // `layout` at the end lets a later step carry on from here.
    if (layout < 2 && entries.is_object()) {
        entries["keys"] = json::array();            // the first layout kept no keys
        entries["powerMultiplier"] = 1;             // nor the worth of a province's power
        entries["fixedPhase"] = 0;                  // nor where the physics steps fell
        entries["fractionCounts"] = json::array();  // nor the counts of earlier battles
        entries["camera"] = {0, 0, 0, 5};           // nor the camera's place
        layout = 2;
    }
}

json ParseWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw GameError("cannot open " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    // Parsing without exceptions gives a discarded value for broken text. An empty file ends there
    // too.
    json document = json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) throw GameError(path.string() + " is damaged: not a whole replay");
    return document;
}
}  // namespace

fs::path ReplayFile::Keep(const fs::path& dataDir, const BattleRecord& record) {
    const fs::path folder = dataDir / c_folder;
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path path = NextPath(folder);
    StoreFile file(path, c_format, c_layout);
    // A failed write returns an empty path and leaves before DropOldest, so no older replay is
    // given up for one that was not kept.
    if (!file.Write(record.ToJson())) return {};
    DropOldest(folder);
    return path;
}

fs::path ReplayFile::Newest(const fs::path& dataDir) {
    const std::vector<fs::path> kept = Replays(dataDir / c_folder);
    return kept.empty() ? fs::path() : kept.back();
}

fs::path ReplayFile::NextPath(const fs::path& folder) {
    const std::vector<fs::path> kept = Replays(folder);
    // One past the highest number, not the count, because old files are removed: with 4 to 23 left
    // the next is 24.
    const long long next = kept.empty() ? 1 : NumberOf(kept.back()) + 1;
    char name[32];
    // Six digits are a minimum, and larger numbers simply get longer. The buffer just fits the
    // longest: 7 characters of prefix, 19 digits, 5 of extension and the closing zero make 32.
    std::snprintf(name, sizeof name, "%s%06lld%s", c_prefix, next, c_extension);
    return folder / name;
}

void ReplayFile::DropOldest(const fs::path& folder) {
    const std::vector<fs::path> kept = Replays(folder);
    std::error_code error;
    // Written as an addition because the size is unsigned, and subtracting from a short list would
    // wrap round. If c_kept were 20, 23 files would lose the first three.
    for (size_t i = 0; i + c_kept < kept.size(); ++i) {
        fs::remove(kept[i], error);
        fs::remove(StoreFile(kept[i], c_format, c_layout).BackupPath(), error);
    }
}

ReplayRead ReplayFile::Read(const fs::path& path, const std::string& version) {
    ReplayRead read;
    try {
        const json document = ParseWhole(path);
        // The object test comes first, as value() throws on anything else. A missing format reads
        // as null and is refused as well.
        if (!document.is_object() || document.value("format", json()) != c_format)
            throw GameError(path.string() + " is not a replay of this game");
        const json layout = document.value("version", json());
        if (!layout.is_number_integer() || layout.get<int>() < 1 || layout.get<int>() > c_layout)
            throw GameError(path.string() + " is a replay of another layout (" + layout.dump() +
                            ")");
        json entries = document.value("entries", json::object());
        Upgrade(entries, layout.get<int>());
        const std::string build = entries.value("build", std::string());
        // Checked ahead of the fields, so a replay of another version is refused for that reason
        // and not for some entry it lacks.
        if (build != version)
            throw GameError(path.string() + " was recorded by Borderfall " +
                            (build.empty() ? "of an unknown version" : build) + ", this is " +
                            version + ": a replay plays only in the version that recorded it");
        // Set last, so after any failure the result still holds an empty record beside the error.
        read.record = BattleRecord::FromJson(entries);
    } catch (const GameError& error) {
        read.error = error.what();
    } catch (const json::exception&) {
        read.error = path.string() + " is damaged: not a whole replay";
    }
    return read;
}
