/*
 * Keeps an in-memory image of a preferences file and writes the whole image back when it differs
 * from the file. The getters look a key up in that image and fall back to the caller's default.
 * The setters tag the value through StoreEntry and meet in Set, which marks the store dirty. Save
 * hands the image to StoreFile, and the destructor saves once more.
 */
#include "platform/store/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include "platform/store/StoreEntry.h"
#include "platform/store/StoreFile.h"

using nlohmann::json;

namespace {
// StoreFile takes a file with another format text for damaged, so changing this text makes
// existing files unreadable to the store.
constexpr const char* kFormat = "borderfall-preferences";
constexpr int kVersion = 1;
}  // namespace

struct PreferenceStore::Impl {
    explicit Impl(std::filesystem::path path) : file(std::move(path), kFormat, kVersion) {}

    const json* Find(const std::string& key) const {
        const auto it = entries.find(key);
        return it == entries.end() ? nullptr : &*it;
    }

    // Must stay declared before entries, which loads through it, and entries before onDisk, which
    // copies it: members are initialised in this order.
    StoreFile file;
    json entries = file.Load();
    json onDisk = entries;  // what the file holds, so a frame that set a key back writes nothing
};

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : _impl(std::make_unique<Impl>(std::move(file))) {}

PreferenceStore::~PreferenceStore() {
    Save();
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const json* entry = _impl->Find(key);
    return entry ? StoreEntry::AsInt(*entry).value_or(defaultValue) : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const json* entry = _impl->Find(key);
    return entry ? StoreEntry::AsFloat(*entry).value_or(defaultValue) : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
    const json* entry = _impl->Find(key);
    return entry ? StoreEntry::AsString(*entry).value_or(defaultValue) : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, StoreEntry::Int(value));
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, StoreEntry::Float(value));
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, StoreEntry::String(value));
}

void PreferenceStore::Set(const std::string& key, json entry) {
    // A new key starts as null here, which equals no tagged entry, so it gets stored. The tag is
    // compared too: int 5 replaces float 5.
    json& slot = _impl->entries[key];
    if (slot == entry) return;
    slot = std::move(entry);
    _dirty = true;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return _impl->Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (_impl->entries.erase(key) > 0) _dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (_impl->entries.empty()) return;
    // An empty object, not null: erase throws on a null value.
    _impl->entries = json::object();
    _dirty = true;
}

bool PreferenceStore::Save() {
    // A key that went from 5 to 6 and back to 5 leaves the store dirty yet equal to onDisk.
    if (_dirty && _impl->entries == _impl->onDisk) _dirty = false;
    // A failed write leaves _dirty set, so the next Save tries again.
    if (_dirty && _impl->file.Write(_impl->entries)) {
        _impl->onDisk = _impl->entries;
        _dirty = false;
    }
    return !_dirty || _impl->file.ReadOnly();
}

std::string PreferenceStore::Problem() const {
    return _impl->file.Problem();
}

json PreferenceStore::ToJson() const {
    return StoreEntry::ToPlain(_impl->entries);
}
