// One store file on disk: a JSON document of named entries, written crash-safe (a temp file in the
// same folder, synced, renamed over the old file, folder synced) with the previous good copy kept
// beside it as NAME.bak. A damaged file is kept aside as NAME.damaged and never written over; a
// file from a newer game is only read.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

class StoreFile {
public:
    // `format` names the kind of file ("borderfall-save"); `version` is the layout written now.
    StoreFile(std::filesystem::path path, std::string format, int version);

    // The stored entries, an object. A damaged or unreadable file is logged as an error naming it,
    // kept aside, and the entries come from the last good copy (written back as the file);
    // with no good copy they start empty. A missing file with no copy is a first run: empty.
    nlohmann::json Load();
    // Replaces the file by these entries. On failure logs an error (once until a write succeeds
    // again) and returns false; the file on disk is then still the previous complete one.
    bool Write(const nlohmann::json& entries);
    // The same, for entries of which only those named in `changed` (set, replaced or deleted)
    // differ from the last call's: the others keep the text they were written with.
    bool Write(const nlohmann::json& entries, const std::set<std::string>& changed);

    // A file written by a newer game: read, never written (Write does nothing and says false).
    bool ReadOnly() const { return _readOnly; }
    // The last write failed; the next one tries again.
    bool Failing() const { return _failing; }
    // What the player is told about this file on screen, or empty while it is saved as it should.
    std::string Problem() const;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path BackupPath() const;

private:
    struct ReadResult;
    ReadResult Read(const std::filesystem::path& path) const;
    nlohmann::json Use(ReadResult&& read, const std::filesystem::path& from);
    nlohmann::json Recover(const ReadResult& damaged);
    std::string KeepAside(const std::filesystem::path& path);
    bool WriteText(const std::string& text);
    std::string Serialize(const nlohmann::json& entries);
    bool ReplaceFile(const std::string& text, std::string& problem) const;
    void KeepPreviousCopy() const;
    bool Failed(const std::string& problem);

    std::filesystem::path _path;
    std::string _format;
    int _version;
    bool _writable = true;   // false while a damaged file could not be moved out of the way
    bool _failing = false;   // the last write failed; its error is already in the log
    bool _readOnly = false;  // the file comes from a newer game
    std::string _problem;    // why the last write failed
    // Each entry's line as last serialised, by key: a save of a few changed records does not
    // format the whole map again.
    std::map<std::string, std::string> _lines;
};
