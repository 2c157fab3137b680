#include "platform/store/StoreFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {
// Invalid UTF-8 in a key or a text is written as U+FFFD instead of failing the whole save.
std::string Dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    return fs::path(path.string() + suffix);
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

void SyncFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A rename only survives a power cut once the folder holding it is synced too.
void SyncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

struct StoreFile::ReadResult {
    enum class Status { Missing, Good, Damaged } status;
    json entries;
    std::string problem;
    int64_t version = 0;
};

StoreFile::StoreFile(fs::path path, std::string format, int version)
    : _path(std::move(path)), _format(std::move(format)), _version(version) {}

fs::path StoreFile::BackupPath() const {
    return WithSuffix(_path, ".bak");
}

json StoreFile::Load() {
    ReadResult main = Read(_path);
    if (main.status == ReadResult::Status::Good) return Use(std::move(main), _path);
    if (main.status == ReadResult::Status::Damaged) return Recover(main);

    ReadResult backup = Read(BackupPath());
    if (backup.status == ReadResult::Status::Missing) return json::object();
    if (backup.status == ReadResult::Status::Damaged) {
        // The damaged copy is all that is left: keep it aside before anything is written.
        Log::Error(_path.string() + " is missing and its last good copy is damaged (" +
                   backup.problem + "); " + KeepAside(BackupPath()) +
                   ": the stored progress is lost, starting with an empty store");
        return json::object();
    }
    Log::Warning(_path.string() + " is missing; starting from the last good copy " +
                 BackupPath().string());
    json entries = Use(std::move(backup), BackupPath());
    Write(entries);
    return entries;
}

// A file from a newer game is read as far as this version knows it, and never written: writing
// it would stamp it with this older layout and drop what the newer game relies on.
json StoreFile::Use(ReadResult&& read, const fs::path& from) {
    if (read.version > _version) {
        _readOnly = true;
        Log::Error(from.string() + " was written by a newer version of the game (layout " +
                   std::to_string(read.version) +
                   "); it is opened read-only and this version saves nothing to it");
    }
    return std::move(read.entries);
}

json StoreFile::Recover(const ReadResult& damaged) {
    const std::string aside = KeepAside(_path);
    const std::string head = _path.string() + " is damaged (" + damaged.problem + "); " + aside;
    ReadResult backup = Read(BackupPath());
    if (backup.status == ReadResult::Status::Good) {
        Log::Error(head + "; starting from the last good copy " + BackupPath().string());
        json entries = Use(std::move(backup), BackupPath());
        Write(entries);
        return entries;
    }
    std::string why = "there is no earlier copy";
    if (backup.status == ReadResult::Status::Damaged)
        why =
            "the earlier copy is damaged too (" + backup.problem + "); " + KeepAside(BackupPath());
    Log::Error(head + "; " + why + ": starting with an empty store");
    return json::object();
}

StoreFile::ReadResult StoreFile::Read(const fs::path& path) const {
    using Status = ReadResult::Status;
    std::error_code ec;
    if (!fs::exists(path, ec) && !ec) return {Status::Missing, {}, {}};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {Status::Damaged, {}, "cannot be read: " + ErrnoText()};
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return {Status::Damaged, {}, "cannot be read: " + ErrnoText()};

    json doc;
    try {
        doc = JsonReader::Parse(text.str());
    } catch (const json::exception& e) {  // a syntax error, or a number no double holds
        return {Status::Damaged, {}, std::string("not valid JSON: ") + e.what()};
    }
    const bool ours = doc.is_object() && doc.value("format", json()) == _format &&
                      doc.contains("version") && doc["version"].is_number_integer() &&
                      doc["version"].get<int64_t>() >= 1 && doc.contains("entries") &&
                      doc["entries"].is_object();
    if (!ours) return {Status::Damaged, {}, "not a " + _format + " file"};
    return {Status::Good, std::move(doc["entries"]), {}, doc["version"].get<int64_t>()};
}

// Moves a damaged file to the first free NAME.damaged[.N], so no earlier one is overwritten.
std::string StoreFile::KeepAside(const fs::path& path) {
    fs::path aside = WithSuffix(path, ".damaged");
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n)
        aside = WithSuffix(path, ".damaged." + std::to_string(n));
    fs::rename(path, aside, ec);
    if (!ec) return "kept it as " + aside.string();
    // Writing on would destroy the only copy of what the damaged file still holds.
    _writable = false;
    return "could not keep it aside (" + ec.message() + "), so the store will not write over it";
}

bool StoreFile::Write(const json& entries) {
    _lines.clear();
    return Write(entries, {});
}

bool StoreFile::Write(const json& entries, const std::set<std::string>& changed) {
    if (_readOnly) return false;
    if (!_writable) return Failed("a damaged file that could not be kept aside is in the way");
    for (const std::string& key : changed) _lines.erase(key);
    return WriteText(Serialize(entries));
}

bool StoreFile::WriteText(const std::string& text) {
    std::string problem;
    if (!ReplaceFile(text, problem)) return Failed(problem);
    if (_failing) Log::Info(_path.string() + " is written again");
    _failing = false;
    return true;
}

// One entry a line, so a player or a support person can read and compare save files. A line
// kept from the last write is used again.
std::string StoreFile::Serialize(const json& entries) {
    std::string text = "{\"format\": " + Dump(_format) +
                       ", \"version\": " + std::to_string(_version) + ", \"entries\": {";
    const char* separator = "\n";
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        auto [line, made] = _lines.try_emplace(it.key());
        if (made) line->second = Dump(it.key()) + ": " + Dump(it.value());
        text += separator;
        text += line->second;
        separator = ",\n";
    }
    text += "\n}}\n";
    return text;
}

bool StoreFile::ReplaceFile(const std::string& text, std::string& problem) const {
    const fs::path temp = WithSuffix(_path, ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot create " + temp.string() + ": " + ErrnoText();
        return false;
    }
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    std::string error = written ? "" : ErrnoText();
    if (::close(fd) != 0 && written) {
        written = false;
        error = ErrnoText();
    }
    if (!written) {
        problem = "cannot write " + temp.string() + ": " + error;
        ::unlink(temp.c_str());
        return false;
    }
    KeepPreviousCopy();
    if (::rename(temp.c_str(), _path.c_str()) != 0) {
        problem = "cannot replace the file: " + ErrnoText();
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(_path.parent_path());
    return true;
}

// The file about to be replaced becomes the backup: a hard link costs no copy, and the file is
// never changed in place, so the two names can share it. Where links are not supported, a copy.
// The new backup is made under a name of its own and renamed over the old one, so a complete
// backup is there at every instant.
void StoreFile::KeepPreviousCopy() const {
    std::error_code ec;
    if (!fs::exists(_path, ec)) return;
    const fs::path staged = WithSuffix(BackupPath(), ".tmp");
    fs::remove(staged, ec);
    fs::create_hard_link(_path, staged, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(_path, staged, fs::copy_options::overwrite_existing, ec);
        if (!ec) SyncFile(staged);
    }
    if (!ec) fs::rename(staged, BackupPath(), ec);
    if (ec) fs::remove(staged, ec);
}

std::string StoreFile::Problem() const {
    const std::string name = _path.filename().string();
    if (_readOnly)
        return name + " comes from a newer version of the game: this version saves nothing";
    if (_failing) return "Cannot save " + name + " (" + _problem + "); the game keeps trying";
    return "";
}

bool StoreFile::Failed(const std::string& problem) {
    _problem = problem;
    if (!_failing)
        Log::Error("Could not write " + _path.string() + ": " + problem +
                   "; the game keeps its state and tries again at the next save");
    _failing = true;
    return false;
}
