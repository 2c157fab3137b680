// The save store: the game's progress as typed values by key in save.json. A direct write goes to
// the file at once; operations with cached settings work on an in-memory copy of the whole file
// (CacheFile) that StoreCachedFile writes back. Both are one view: a direct write also updates a
// loaded cached copy, so storing the copy never undoes it. Records go in through
// SaveStoreRecords.h, which keeps the JSON library out of this widely included header.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/store/SaveSettings.h"

class SaveStore {
public:
    static constexpr const char* DefaultFileName = "save.json";

    // Reads the file now; see StoreFile for how a damaged file is recovered.
    explicit SaveStore(std::filesystem::path file);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    void SaveBool(const std::string& key, bool value, SaveSettings settings = {});
    void SaveInt(const std::string& key, int32_t value, SaveSettings settings = {});
    void SaveFloat(const std::string& key, float value, SaveSettings settings = {});
    void SaveString(const std::string& key, const std::string& value, SaveSettings settings = {});
    void SaveDateTime(const std::string& key, DateTime value, SaveSettings settings = {});
    void SaveIntList(const std::string& key, const std::vector<int32_t>& value,
                     SaveSettings settings = {});
    void SaveVector3List(const std::string& key, const std::vector<Vector3>& value,
                         SaveSettings settings = {});
    void SaveJson(const std::string& key, const nlohmann::json& record, SaveSettings settings = {});
    // A value given as plain JSON, its type taken from its shape (StoreEntry::FromPlain), for
    // keys set from the command line. False for null.
    bool SavePlainJson(const std::string& key, const nlohmann::json& value,
                       SaveSettings settings = {});

    // A missing key, or one that holds another type or a value that does not fit, gives the
    // default; the latter is damage and logs one warning for the key.
    bool LoadBool(const std::string& key, bool defaultValue = false, SaveSettings settings = {});
    int32_t LoadInt(const std::string& key, int32_t defaultValue = 0, SaveSettings settings = {});
    float LoadFloat(const std::string& key, float defaultValue = 0, SaveSettings settings = {});
    std::string LoadString(const std::string& key, const std::string& defaultValue = "",
                           SaveSettings settings = {});
    DateTime LoadDateTime(const std::string& key, DateTime defaultValue,
                          SaveSettings settings = {});
    std::vector<int32_t> LoadIntList(const std::string& key,
                                     const std::vector<int32_t>& defaultValue = {},
                                     SaveSettings settings = {});
    std::vector<Vector3> LoadVector3List(const std::string& key,
                                         const std::vector<Vector3>& defaultValue = {},
                                         SaveSettings settings = {});
    // The record under `key` into `out`; false (out untouched) when there is none.
    bool LoadJson(const std::string& key, nlohmann::json& out, SaveSettings settings = {});

    bool KeyExists(const std::string& key, SaveSettings settings = {});
    void DeleteKey(const std::string& key, SaveSettings settings = {});
    // Empties the file and the cached copy.
    void DeleteAll();

    // Loads the whole file into the cached copy, dropping cached changes not stored yet. This
    // process is the file's only writer, so the copy comes from memory, not from the disk.
    // Cached operations load it by themselves when it is not loaded.
    void CacheFile();
    // Writes the cached copy to the file in one go; nothing is written when it holds no change.
    void StoreCachedFile();

    // Within a batch the store keeps every change in memory and writes the file once, when the
    // outermost batch ends: for bursts such as loading every region at the start of the campaign.
    // A crash inside a batch loses the batch's writes, never the file.
    class Batch {
    public:
        explicit Batch(SaveStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SaveStore& _store;
    };

    // Writes what a failed write left behind; true when the file holds every change (or, from a
    // newer game, is only read).
    bool Flush();
    // What the player is told on screen about this store's file, or empty.
    std::string Problem() const;

    // Every key of the file with its plain value, for state dumps.
    nlohmann::json ToJson() const;
    // How many times the file was written since the store was opened.
    int64_t FileWrites() const;

private:
    struct Impl;
    void Save(const std::string& key, nlohmann::json entry, SaveSettings settings);
    const nlohmann::json* Find(const std::string& key, SaveSettings settings);
    template <typename T, typename Read>
    T ReadOr(const std::string& key, SaveSettings settings, const char* type, const T& defaultValue,
             Read read);

    std::unique_ptr<Impl> _impl;
};
