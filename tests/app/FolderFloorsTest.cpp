// The game stands in floors: a folder of src/ may include a folder of its own floor or of a lower
// one, never one that includes it back. The world model and the skin catalogue count on their
// own, as the floors they are. A pair that includes each other is named with a file of each side.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {
namespace fs = std::filesystem;

fs::path SourceTree() {
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "src";
}

// "worldmap/model/Region.h" is in "worldmap/model", "worldmap/procedural/X.h" in "worldmap".
std::string FolderOf(const std::string& path) {
    static const std::regex floor("^([a-z]+(/model|/catalogue)?)/");
    std::smatch match;
    return std::regex_search(path, match, floor) ? match[1].str() : "";
}

// For each pair of folders that include one another, a file of the first that includes the second.
std::map<std::pair<std::string, std::string>, std::string> FolderIncludes() {
    static const std::regex include("^\\s*#include \"([^\"]+)\"");
    std::map<std::pair<std::string, std::string>, std::string> includes;
    for (const auto& entry : fs::recursive_directory_iterator(SourceTree())) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string file = fs::relative(entry.path(), SourceTree()).generic_string();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string from = FolderOf(file), to = FolderOf(match[1].str());
            if (!to.empty() && from != to) includes.emplace(std::pair{from, to}, file);
        }
    }
    return includes;
}

TEST(FolderFloors, NoTwoFoldersIncludeEachOther) {
    const auto includes = FolderIncludes();
    ASSERT_FALSE(includes.empty());
    for (const auto& [pair, file] : includes) {
        const auto back = includes.find({pair.second, pair.first});
        if (pair.first < pair.second && back != includes.end())
            ADD_FAILURE() << pair.first << " and " << pair.second << " include each other: " << file
                          << ", " << back->second;
    }
}

}  // namespace
