/*
 * Finds the folder for the game's data and creates it if needed. A chosen path comes first, then
 * XDG_DATA_HOME, then the home folder from HOME or the user database. GameError is thrown when no
 * home is found or the folder cannot be used.
 */
#include "platform/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/core/GameError.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kGameFolder = "borderfall";

// An environment folder counts only when set to an absolute path, as the XDG rules say.
fs::path AbsoluteFromEnvironment(const char* name) {
    // Unset, empty and relative values all give an empty path, which callers take as not set.
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}
}  // namespace

fs::path DataFolder::Resolve(const fs::path& chosen) {
    const fs::path folder = chosen.empty() ? Default() : fs::absolute(chosen);
    std::error_code ec;
    fs::create_directories(folder, ec);
    // An existing folder is no error to create_directories.
    if (ec || !fs::is_directory(folder))
        throw GameError("Cannot use " + folder.string() +
                        " as the data folder: " + (ec ? ec.message() : "it is not a folder"));
    return folder;
}

fs::path DataFolder::Default() {
    if (fs::path xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"); !xdg.empty())
        return xdg / kGameFolder;
    return Home() / ".local" / "share" / kGameFolder;
}

fs::path DataFolder::Home() {
    if (fs::path home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with found null. pw_dir points into buffer, so it is copied
    // into the returned path.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && fs::path(found->pw_dir).is_absolute())
        return found->pw_dir;
    throw GameError("No home folder to keep the game's data in: set XDG_DATA_HOME or HOME");
}
