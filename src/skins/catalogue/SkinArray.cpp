/*
 * Turns the folders of skin data assets into shared lists of immutable pieces and packs, and
 * stored ids into the pieces they stand for. The lists are static, so callers share one catalogue,
 * and a lookup by name loads it on first use. Pieces load before packs, because a pack is stored
 * as piece names that are looked up in the lists already filled. The unlocked lists come last,
 * since they need both the catalogue and the ids held by SkinSaver.
 */
#include "skins/catalogue/SkinArray.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "skins/catalogue/SkinSaver.h"

namespace {

// An asset's place in the result becomes its id, so the order LoadAll returns must be kept:
// sorting or filtering here would make stored ids name other pieces.
template <typename Skin>
std::vector<std::shared_ptr<const Skin>> LoadFolder(const char* folder) {
    std::vector<std::shared_ptr<const Skin>> skins;
    for (const DataAsset& asset : Resources::LoadAll(folder))
        skins.push_back(std::make_shared<const Skin>(Skin::FromAsset(asset.Json())));
    return skins;
}

template <typename Item>
Item FindByName(const std::vector<Item>& items, const std::string& name) {
    // Of two items with the same name the first one wins.
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const Item& i) { return i->Name == name; });
    return it == items.end() ? nullptr : *it;
}

template <typename Item>
Item Resolve(const std::vector<Item>& items, const nlohmann::json& pack, const char* key) {
    const std::string name = pack.at(key).get<std::string>();
    Item item = FindByName(items, name);
    // Stops the load on an unknown name, so no pack is built with a null piece.
    if (!item)
        throw GameError("Skin pack " + pack.value("Name", std::string()) + " names " + key + " \"" +
                        name + "\", which is not in the catalogue");
    return item;
}

std::vector<SkinPackPtr> LoadPacks() {
    std::vector<SkinPackPtr> packs;
    for (const DataAsset& asset : Resources::LoadAll(SkinArray::c_packsFolder)) {
        const nlohmann::json& json = asset.Json();
        SkinPack pack;
        pack.Name = json.at("Name").get<std::string>();
        // Reads the static list directly: FindFlag would call LoadCatalogue again while its flag
        // is still unset, and recurse without end.
        pack.BodyPackSkin = Resolve(SkinArray::AllFlags, json, "BodyPackSkin");
        pack.HatPackSkin = Resolve(SkinArray::AllHats, json, "HatPackSkin");
        pack.FacePackSkin = Resolve(SkinArray::AllFaces, json, "FacePackSkin");
        packs.push_back(std::make_shared<const SkinPack>(std::move(pack)));
    }
    return packs;
}

// A stored id the catalogue no longer holds (pieces removed from the resources) is left out of
// the unlocked list rather than shifting the others; the stored list keeps it.
template <typename Skin>
std::vector<Skin> Unlocked(const std::vector<Skin>& all, const std::vector<int32_t>& ids,
                           const char* kind) {
    std::vector<Skin> unlocked;
    unlocked.reserve(ids.size());
    for (int32_t id : ids) {
        // With five pieces, ids {1, 7, 3} give pieces 1 and 3, and 7 is logged.
        if (id >= 0 && size_t(id) < all.size()) {
            unlocked.push_back(all[size_t(id)]);
            continue;
        }
        Log::Warning("Unlocked " + std::string(kind) + " id " + std::to_string(id) +
                     " is not in the catalogue; skipped");
    }
    return unlocked;
}

}  // namespace

void SkinArray::Init() {
    LoadCatalogue();
    // A repeated Init must not reach SkinSaver::Load, which would replace the live id lists and
    // lose ids appended but not yet saved.
    if (_unlockedBuilt) return;
    SkinSaver::Load();
    BuildUnlockedLists();
    _unlockedBuilt = true;
}

void SkinArray::LoadCatalogue() {
    if (_catalogueLoaded) return;
    AllFlags = LoadFolder<BodySkin>(c_flagsFolder);
    AllHats = LoadFolder<HatSkin>(c_hatsFolder);
    AllFaces = LoadFolder<FaceSkin>(c_facesFolder);
    AllPacks = LoadPacks();
    // Set last, so a load that throws is started over by the next call; the lists are assigned,
    // not appended to, so nothing doubles.
    _catalogueLoaded = true;
}

void SkinArray::BuildUnlockedLists() {
    UnlockedFlags = Unlocked(AllFlags, SkinSaver::SavedBodyFlags(), "flag");
    UnlockedHats = Unlocked(AllHats, SkinSaver::SavedBodyHats(), "hat");
    UnlockedFaces = Unlocked(AllFaces, SkinSaver::SavedBodyFaces(), "face");
}

BodySkinPtr SkinArray::FindFlag(const std::string& name) {
    LoadCatalogue();
    return FindByName(AllFlags, name);
}

HatSkinPtr SkinArray::FindHat(const std::string& name) {
    LoadCatalogue();
    return FindByName(AllHats, name);
}

FaceSkinPtr SkinArray::FindFace(const std::string& name) {
    LoadCatalogue();
    return FindByName(AllFaces, name);
}

SkinPackPtr SkinArray::FindPack(const std::string& name) {
    LoadCatalogue();
    return FindByName(AllPacks, name);
}

void SkinArray::Unload() {
    _instance = nullptr;
    AllFlags.clear();
    AllHats.clear();
    AllFaces.clear();
    AllPacks.clear();
    UnlockedFlags.clear();
    UnlockedHats.clear();
    UnlockedFaces.clear();
    // Both flags must fall with the lists, or the next load would return early and leave them
    // empty.
    _catalogueLoaded = false;
    _unlockedBuilt = false;
    SkinSaver::Unload();
}

void SkinArray::Awake() {
    if (_instance && _instance.Get() != this) {
        GetObject().GetScene().Destroy(GetObject());
        return;
    }
    _instance = this;
    GetObject().GetScene().DontDestroyOnLoad(GetObject());
    Init();
}
