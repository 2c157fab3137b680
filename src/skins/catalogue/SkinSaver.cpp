/*
 * Keeps the unlocked ids in static lists that are filled from the save store on first use and
 * written back only by Save. The worn ids take another path: they are read from the preferences on
 * each call and wrapped to the size of the matching catalogue list.
 */
#include "skins/catalogue/SkinSaver.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "skins/catalogue/SkinArray.h"

namespace {

// A wrapped id is never negative, so a damaged negative id also lands in the catalogue.
int Wrapped(int id, size_t catalogueSize) {
    // Avoids a division by zero when the catalogue list is empty.
    if (catalogueSize == 0) return 0;
    const int n = int(catalogueSize);
    // The remainder keeps the sign of id, hence the second step: with n = 5, -1 gives -1, then 4;
    // 7 gives 2, then 7, then 2 again.
    return ((id % n) + n) % n;
}

int StoredId(const char* key, size_t catalogueSize) {
    return Wrapped(Engine::Current().Prefs().GetInt(key, 0), catalogueSize);
}

void RemoveRepeats(std::vector<int32_t>& ids) {
    std::unordered_set<int32_t> seen;
    // insert reports false for an id already seen, so {3, 1, 3} becomes {3, 1}.
    std::erase_if(ids, [&](int32_t id) { return !seen.insert(id).second; });
}

bool Contains(const std::vector<int32_t>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

int SkinSaver::SavedBodyId() {
    // The size is needed first: with the catalogue not loaded it would be 0 and any stored id
    // would read as 0.
    SkinArray::LoadCatalogue();
    return StoredId(c_bodyIdKey, SkinArray::AllFlags.size());
}

int SkinSaver::SavedHatId() {
    SkinArray::LoadCatalogue();
    return StoredId(c_hatIdKey, SkinArray::AllHats.size());
}

int SkinSaver::SavedFaceId() {
    SkinArray::LoadCatalogue();
    return StoredId(c_faceIdKey, SkinArray::AllFaces.size());
}

void SkinSaver::SetSavedBodyId(int id) {
    Engine::Current().Prefs().SetInt(c_bodyIdKey, id);
}
void SkinSaver::SetSavedHatId(int id) {
    Engine::Current().Prefs().SetInt(c_hatIdKey, id);
}
void SkinSaver::SetSavedFaceId(int id) {
    Engine::Current().Prefs().SetInt(c_faceIdKey, id);
}

std::vector<int32_t>& SkinSaver::SavedBodyFlags() {
    // The reference is to the static list itself, so an appended id counts as unlocked at once but
    // reaches the store only through Save.
    EnsureLoaded();
    return _savedBodyFlags;
}

std::vector<int32_t>& SkinSaver::SavedBodyHats() {
    EnsureLoaded();
    return _savedBodyHats;
}

std::vector<int32_t>& SkinSaver::SavedBodyFaces() {
    EnsureLoaded();
    return _savedBodyFaces;
}

void SkinSaver::Load() {
    SaveStore& store = Engine::Current().Saves();
    _savedBodyFlags = store.LoadIntList(c_flagsKey, {});
    _savedBodyHats = store.LoadIntList(c_hatsKey, {0});
    _savedBodyFaces = store.LoadIntList(c_facesKey, {0});
    _loaded = true;
}

// Through the lazy lists: saving before anything was read must not write empty lists over the
// stored ones.
void SkinSaver::Save() {
    RemoveRepeats(SavedBodyFlags());
    RemoveRepeats(SavedBodyHats());
    RemoveRepeats(SavedBodyFaces());
    SaveStore& store = Engine::Current().Saves();
    // Declared before the three saves so that its scope covers them all.
    SaveStore::Batch oneWrite(store);
    store.SaveIntList(c_flagsKey, _savedBodyFlags);
    store.SaveIntList(c_hatsKey, _savedBodyHats);
    store.SaveIntList(c_facesKey, _savedBodyFaces);
}

bool SkinSaver::IsUnlockedFlag(int id) {
    return Contains(SavedBodyFlags(), id);
}
bool SkinSaver::IsUnlockedHat(int id) {
    return Contains(SavedBodyHats(), id);
}
bool SkinSaver::IsUnlockedFace(int id) {
    return Contains(SavedBodyFaces(), id);
}

void SkinSaver::Unload() {
    _loaded = false;
    _savedBodyFlags.clear();
    _savedBodyHats.clear();
    _savedBodyFaces.clear();
}

void SkinSaver::EnsureLoaded() {
    if (!_loaded) Load();
}
