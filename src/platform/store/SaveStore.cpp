/*
 * Keeps typed values by key in two in-memory images: disk, which stands for the save file, and
 * cache, a copy made on first cached use. Typed saves wrap the value with StoreEntry and meet in
 * Save; loads look the key up through Find and so read memory, not the file. Direct changes alter
 * disk and call WriteFile, which holds back while a Batch is open. Cached changes are noted in
 * cacheChanges until StoreCachedFile copies them into disk or CacheFile takes them back.
 * fileBehind records that a write is still owed.
 */
#include "platform/store/SaveStore.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/StoreEntry.h"
#include "platform/store/StoreFile.h"

using nlohmann::json;

namespace {
constexpr const char* kFormat = "borderfall-save";
// StoreFile opens a file with a higher version read-only, so once this is raised, builds with the
// lower number stop writing to the new files.
constexpr int kVersion = 1;
}  // namespace

struct SaveStore::Impl {
    explicit Impl(std::filesystem::path path) : file(std::move(path), kFormat, kVersion) {}

    // The cached copy, loaded from the file image on first use.
    json& Cache() {
        if (!cacheLoaded) {
            cache = disk;
            cacheLoaded = true;
        }
        return cache;
    }

    void WriteFile() {
        // Set before the batch check, so the end of the batch knows a write is owed. A failed
        // write leaves it set too, for Flush, StoreCachedFile or the destructor to try again.
        fileBehind = true;
        if (batchDepth > 0) return;
        if (!file.Write(disk, changedSinceWrite)) return;
        // Cleared only after a successful write: a refused one can return before StoreFile has
        // dropped its kept lines for these keys.
        changedSinceWrite.clear();
        fileBehind = false;
        ++fileWrites;
    }

    // Every change to the file image goes through here, so the file's next write formats
    // only the entries that changed.
    json& Slot(const std::string& key) {
        changedSinceWrite.insert(key);
        return disk[key];
    }
    void Erase(const std::string& key) {
        changedSinceWrite.insert(key);
        disk.erase(key);
    }

    // Copies the given keys from one image to the other, deleting those the source lacks.
    static void CopyKeys(const std::set<std::string>& keys, const json& from, json& to) {
        for (const auto& key : keys) {
            const auto it = from.find(key);
            if (it == from.end())
                to.erase(key);
            else
                to[key] = *it;
        }
    }
    void StoreKeys(const std::set<std::string>& keys) {
        // Without these marks StoreFile would reuse the lines it kept for the keys and write their
        // old values.
        changedSinceWrite.insert(keys.begin(), keys.end());
        CopyKeys(keys, cache, disk);
    }

    // Must stay declared before disk, whose initialiser loads through it.
    StoreFile file;
    // The file's content as this process last wrote it, or will at the end of a batch.
    json disk = file.Load();
    json cache;
    bool cacheLoaded = false;
    // Keys whose cached value differs from the file's and is not stored yet.
    std::set<std::string> cacheChanges;
    // How many Batch objects are open; WriteFile reaches the file only at 0.
    int batchDepth = 0;
    // The file image has changes the disk does not hold yet (deferred by a batch, or failed).
    bool fileBehind = false;
    int64_t fileWrites = 0;
    // Keys of the file image set or deleted since the file was last written.
    std::set<std::string> changedSinceWrite;
    std::set<std::string> wrongTypeWarned;
};

// A stored value of another type, or one its type cannot hold, reads as absent: the caller's
// default, with one warning for the key.
template <typename T, typename Read>
T SaveStore::ReadOr(const std::string& key, SaveSettings settings, const char* type,
                    const T& defaultValue, Read read) {
    const json* entry = Find(key, settings);
    if (!entry) return defaultValue;
    auto value = read(*entry);
    // Tests whether the read gave a value, not the value itself, so a stored false or 0 is
    // returned rather than the default.
    if (value) return std::move(*value);
    if (_impl->wrongTypeWarned.insert(key).second)
        Log::Warning("Save key \"" + key + "\" does not hold a usable " + type +
                     "; it reads as absent");
    return defaultValue;
}

SaveStore::SaveStore(std::filesystem::path file) : _impl(std::make_unique<Impl>(std::move(file))) {}

SaveStore::~SaveStore() {
    // Covers a write that failed earlier. Cached changes that were not stored are not part of the
    // file image and are not written here.
    if (_impl->fileBehind) _impl->WriteFile();
}

void SaveStore::SaveBool(const std::string& key, bool value, SaveSettings settings) {
    Save(key, StoreEntry::Bool(value), settings);
}
void SaveStore::SaveInt(const std::string& key, int32_t value, SaveSettings settings) {
    Save(key, StoreEntry::Int(value), settings);
}
void SaveStore::SaveFloat(const std::string& key, float value, SaveSettings settings) {
    Save(key, StoreEntry::Float(value), settings);
}
void SaveStore::SaveString(const std::string& key, const std::string& value,
                           SaveSettings settings) {
    Save(key, StoreEntry::String(value), settings);
}
void SaveStore::SaveDateTime(const std::string& key, DateTime value, SaveSettings settings) {
    Save(key, StoreEntry::Time(value), settings);
}
void SaveStore::SaveIntList(const std::string& key, const std::vector<int32_t>& value,
                            SaveSettings settings) {
    Save(key, StoreEntry::IntList(value), settings);
}
void SaveStore::SaveVector3List(const std::string& key, const std::vector<Vector3>& value,
                                SaveSettings settings) {
    Save(key, StoreEntry::Vector3List(value), settings);
}
void SaveStore::SaveJson(const std::string& key, const json& record, SaveSettings settings) {
    Save(key, StoreEntry::Record(record), settings);
}
bool SaveStore::SavePlainJson(const std::string& key, const json& value, SaveSettings settings) {
    auto entry = StoreEntry::FromPlain(value);
    if (!entry) return false;
    Save(key, std::move(*entry), settings);
    return true;
}

void SaveStore::Save(const std::string& key, json entry, SaveSettings settings) {
    auto& s = *_impl;
    if (settings.location == SaveLocation::Cache) {
        // A missing key is created as null, which differs from any tagged entry, so the new value
        // is stored and noted as a change.
        json& slot = s.Cache()[key];
        if (slot == entry) return;
        slot = std::move(entry);
        s.cacheChanges.insert(key);
        return;
    }
    // The cached copy follows the direct write, so storing the copy later keeps it.
    if (s.cacheLoaded) {
        s.cache[key] = entry;
        // With a cached 7 waiting and a direct save of 9, the copy now holds 9 and the key no
        // longer waits, so StoreCachedFile has nothing to copy for it.
        s.cacheChanges.erase(key);
    }
    // Comes after the cache update on purpose: the file may already hold this value while the
    // cached copy held another.
    if (const auto it = s.disk.find(key); it != s.disk.end() && *it == entry) return;
    s.Slot(key) = std::move(entry);
    s.WriteFile();
}

// The pointer leads into the image itself and is good only until that entry is changed or removed.
// Not const, because a cached lookup may first have to load the copy.
const json* SaveStore::Find(const std::string& key, SaveSettings settings) {
    const json& image = settings.location == SaveLocation::Cache ? _impl->Cache() : _impl->disk;
    const auto it = image.find(key);
    return it == image.end() ? nullptr : &*it;
}

bool SaveStore::LoadBool(const std::string& key, bool defaultValue, SaveSettings settings) {
    return ReadOr(key, settings, "bool", defaultValue, StoreEntry::AsBool);
}
int32_t SaveStore::LoadInt(const std::string& key, int32_t defaultValue, SaveSettings settings) {
    return ReadOr(key, settings, "int", defaultValue, StoreEntry::AsInt);
}
float SaveStore::LoadFloat(const std::string& key, float defaultValue, SaveSettings settings) {
    return ReadOr(key, settings, "float", defaultValue, StoreEntry::AsFloat);
}
std::string SaveStore::LoadString(const std::string& key, const std::string& defaultValue,
                                  SaveSettings settings) {
    return ReadOr(key, settings, "string", defaultValue, StoreEntry::AsString);
}
DateTime SaveStore::LoadDateTime(const std::string& key, DateTime defaultValue,
                                 SaveSettings settings) {
    return ReadOr(key, settings, "date-time", defaultValue, StoreEntry::AsTime);
}
std::vector<int32_t> SaveStore::LoadIntList(const std::string& key,
                                            const std::vector<int32_t>& defaultValue,
                                            SaveSettings settings) {
    return ReadOr(key, settings, "list of ints", defaultValue, StoreEntry::AsIntList);
}
std::vector<Vector3> SaveStore::LoadVector3List(const std::string& key,
                                                const std::vector<Vector3>& defaultValue,
                                                SaveSettings settings) {
    return ReadOr(key, settings, "list of 3D vectors", defaultValue, StoreEntry::AsVector3List);
}
bool SaveStore::LoadJson(const std::string& key, json& out, SaveSettings settings) {
    const json* entry = Find(key, settings);
    const json* record = entry ? StoreEntry::AsRecord(*entry) : nullptr;
    if (!record) return false;
    // A copy, so the caller's record does not depend on later changes to the store.
    out = *record;
    return true;
}

bool SaveStore::KeyExists(const std::string& key, SaveSettings settings) {
    return Find(key, settings) != nullptr;
}

void SaveStore::DeleteKey(const std::string& key, SaveSettings settings) {
    auto& s = *_impl;
    if (settings.location == SaveLocation::Cache) {
        // The key is noted although it is gone from the copy: CopyKeys finds it missing there and
        // deletes it from the file image.
        if (s.Cache().erase(key) > 0) s.cacheChanges.insert(key);
        return;
    }
    if (s.cacheLoaded) {
        s.cache.erase(key);
        s.cacheChanges.erase(key);
    }
    if (!s.disk.contains(key)) return;
    s.Erase(key);
    s.WriteFile();
}

void SaveStore::DeleteAll() {
    auto& s = *_impl;
    // The old keys need no marks: StoreFile writes only the entries present, and a key set again
    // later is marked at that point.
    s.disk = json::object();
    if (s.cacheLoaded) s.cache = json::object();
    s.cacheChanges.clear();
    s.WriteFile();
}

void SaveStore::CacheFile() {
    auto& s = *_impl;
    if (!s.cacheLoaded) {
        s.Cache();
        return;
    }
    // Only the noted keys can differ, since direct writes keep the copy in step. A key added only
    // in the cache is deleted again, and one deleted there comes back.
    Impl::CopyKeys(s.cacheChanges, s.disk, s.cache);
    s.cacheChanges.clear();
}

void SaveStore::StoreCachedFile() {
    auto& s = *_impl;
    // With no cached change there may still be a write owed from an earlier failure, and this call
    // then retries it.
    if (!s.cacheLoaded || (s.cacheChanges.empty() && !s.fileBehind)) return;
    s.StoreKeys(s.cacheChanges);
    // Can be cleared before the write succeeds, because the changes now live in the file image and
    // fileBehind keeps track of them.
    s.cacheChanges.clear();
    s.WriteFile();
}

SaveStore::Batch::Batch(SaveStore& store) : _store(store) {
    ++_store._impl->batchDepth;
}

SaveStore::Batch::~Batch() {
    auto& s = *_store._impl;
    // With two nested batches the inner one lowers the depth from 2 to 1 and writes nothing; the
    // outer one reaches 0 and writes once, if anything changed.
    if (--s.batchDepth == 0 && s.fileBehind) s.WriteFile();
}

bool SaveStore::Flush() {
    auto& s = *_impl;
    // Inside a batch nothing is written, so the result is false while changes wait.
    if (s.fileBehind && s.batchDepth == 0) s.WriteFile();
    return !s.fileBehind || s.file.ReadOnly();
}

std::string SaveStore::Problem() const {
    return _impl->file.Problem();
}

// Shows the file image: changes held back by a batch are included, cached ones not stored yet are
// not.
json SaveStore::ToJson() const {
    return StoreEntry::ToPlain(_impl->disk);
}

int64_t SaveStore::FileWrites() const {
    return _impl->fileWrites;
}
