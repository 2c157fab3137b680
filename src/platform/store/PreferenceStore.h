// The preference store: the player's small settings and counters (ints, floats and strings by
// key) in preferences.json. Changes stay in memory until Save(), which the engine calls at the
// end of every frame that changed the store and on quit.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

class PreferenceStore {
public:
    static constexpr const char* DefaultFileName = "preferences.json";

    // Reads the file now; see StoreFile for how a damaged file is recovered.
    explicit PreferenceStore(std::filesystem::path file);
    // Writes what is not saved yet.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key holds one type: a key written as another type reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store to disk now when it has unsaved changes; true when the file then holds
    // every change (or, from a newer game, is only read).
    bool Save();
    // What the player is told on screen about this store's file, or empty.
    std::string Problem() const;
    bool IsDirty() const { return _dirty; }

    // Every key with its plain value, for state dumps.
    nlohmann::json ToJson() const;

private:
    struct Impl;
    void Set(const std::string& key, nlohmann::json entry);

    std::unique_ptr<Impl> _impl;
    bool _dirty = false;
};
