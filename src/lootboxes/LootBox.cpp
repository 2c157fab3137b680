/*
 * Builds a loot box kind from its JSON entry. FromAsset reads the plain fields and resolves the
 * three skin lists through SkinsAt, so a finished box holds no null skins. A missing key or an
 * unknown skin ends the load with an exception rather than a partial box.
 */
#include "lootboxes/LootBox.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/catalogue/SkinAssets.h"

namespace {

// Keeps the asset's order and any repeated names; `find` reports an unknown name with a null skin.
template <typename Skin, typename Find>
std::vector<Skin> SkinsAt(const nlohmann::json& asset, const char* key, Find find) {
    std::vector<Skin> skins;
    for (const nlohmann::json& name : asset.at(key)) {
        Skin skin = find(name.get<std::string>());
        if (!skin)
            throw GameError("Loot box " + asset.at("Name").get<std::string>() + " names " + key +
                            " \"" + name.get<std::string>() + "\", which is not in the catalogue");
        skins.push_back(std::move(skin));
    }
    return skins;
}

}  // namespace

// 1 hour, 30 minutes and 15 seconds give 3600 + 1800 + 15 = 5415 seconds.
std::chrono::seconds LootBox::SerializableTimeSpan::Span() const {
    return std::chrono::hours(_hours) + std::chrono::minutes(_minutes) +
           std::chrono::seconds(_seconds);
}

// A skin listed twice counts twice.
int LootBox::SkinCount() const {
    return int(HatSkins.size() + FaceSkins.size() + BodySkins.size());
}

LootBox LootBox::FromAsset(const nlohmann::json& asset) {
    LootBox box;
    box.Name = asset.at("Name").get<std::string>();
    box.Icon = SkinAssets::SpriteAt(asset, "Icon");
    const nlohmann::json& time = asset.at("OpenTime");
    box.OpenTime = {JsonReader::WholeAt<int>(time, "Hours"),
                    JsonReader::WholeAt<int>(time, "Minutes"),
                    JsonReader::WholeAt<int>(time, "Seconds")};
    box.HatSkins = SkinsAt<HatSkinPtr>(asset, "HatSkins", SkinArray::FindHat);
    box.FaceSkins = SkinsAt<FaceSkinPtr>(asset, "FaceSkins", SkinArray::FindFace);
    box.BodySkins = SkinsAt<BodySkinPtr>(asset, "BodySkins", SkinArray::FindFlag);
    return box;
}
