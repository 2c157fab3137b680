/*
 * Small readers for the JSON of a skin asset, which throw on a missing or malformed sprite or
 * colour entry but give an empty string for a missing name.
 */
#include "skins/catalogue/SkinAssets.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/GameError.h"

namespace SkinAssets {

SpritePtr SpriteAt(const nlohmann::json& asset, const std::string& key) {
    const nlohmann::json& name = asset.at(key);
    if (name.is_null()) return nullptr;
    return Resources::Atlas().Get(name.get<std::string>());
}

Color ColorAt(const nlohmann::json& asset, const std::string& key) {
    const nlohmann::json& c = asset.at(key);
    // Checked before indexing, because reading past the end of a const JSON array is undefined.
    if (!c.is_array() || c.size() != 4)
        throw GameError("Skin asset " + NameOf(asset) + " has no colour [r, g, b, a] in " + key);
    return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
}

std::string NameOf(const nlohmann::json& asset) {
    return asset.value("Name", std::string());
}

}  // namespace SkinAssets
