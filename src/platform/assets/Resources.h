// The game's data assets under <assets root>/Resources/<folder>/, read once per process and
// kept. A folder's order is fixed and append-only, because stored ids are positions in it: it is
// the "Files" list of the folder's index.json; a folder without an index is read in file-name
// order. The assets root is set once at start by the application (tests set their own).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/DataAsset.h"

class TextureAtlas;

class Resources {
public:
    static void SetRoot(const std::filesystem::path& assetsRoot);  // also forgets the cache
    static const std::filesystem::path& Root();

    // The folder's assets in their stored order ("Skins/Hats/" and "Skins/Hats" are the same
    // folder). Throws GameError when the folder is missing, the index names a file that is not
    // there, or a file is not valid JSON: a gap would shift every stored id after it.
    static const std::vector<DataAsset>& LoadAll(const std::string& folder);
    // The folder's assets converted with the type's from_json (include nlohmann/json.hpp).
    template <typename T, typename Json = nlohmann::json>
    static std::vector<T> LoadAll(const std::string& folder);
    // One asset by its path below Resources without ".json" ("Data/battle"), or GameError.
    static const nlohmann::json& Load(const std::string& path);

    // The texture atlas described by <assets root>/Textures/<name>.json, read once.
    static const TextureAtlas& Atlas(const std::string& name = "atlas");

    static void ClearCache();
};

// `Json` only defers the use of the document type to the caller, who includes the full header.
template <typename T, typename Json>
std::vector<T> Resources::LoadAll(const std::string& folder) {
    std::vector<T> out;
    for (const DataAsset& asset : LoadAll(folder)) {
        const Json& document = asset.Json();
        out.push_back(document.template get<T>());
    }
    return out;
}
