/*
 * Finds JSON assets and texture atlases below one root directory, parses them on first request and
 * answers later requests from a process-wide cache. Folders, single documents and atlases are
 * cached apart, so a file reached both through its folder and by its own path is parsed twice. A
 * read that throws leaves nothing in the cache, and the next request tries again. The returned
 * references point into the cache and last until it is cleared, which setting the root also does.
 */
#include "platform/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/assets/TextureAtlas.h"
#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* c_indexFile = "index.json";

// What this process has read: the data never changes while the game runs.
struct Cache {
    // A relative root, so until SetRoot is called the assets are looked up from the working
    // directory.
    fs::path root = "assets";
    // Map nodes do not move when others are added, so references handed out earlier survive later
    // loads.
    std::map<std::string, std::vector<DataAsset>> folders;
    std::map<std::string, json> documents;
    std::map<std::string, TextureAtlas> atlases;
};

Cache& State() {
    static Cache cache;
    return cache;
}

// Gives every spelling of a folder one cache key: "/Skins/Hats//" becomes "Skins/Hats". Slashes
// inside the path stay as they are.
std::string Trimmed(std::string folder) {
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    while (!folder.empty() && folder.front() == '/') folder.erase(0, 1);
    return folder;
}

json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw GameError("Cannot read data asset " + file.generic_string());
    std::stringstream text;
    text << in.rdbuf();
    try {
        // A parse error carries no file name of its own, so it is rethrown as a GameError that
        // names the file.
        return JsonReader::Parse(text.str());
    } catch (const json::exception& e) {
        throw GameError("Data asset " + file.generic_string() + " is not valid JSON: " + e.what());
    }
}

// Only plain names: an index must not reach outside its own folder.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name != "." && name != "..";
}

std::vector<std::string> IndexedNames(const fs::path& dir, const std::string& folder) {
    const json index = ReadJson(dir / c_indexFile);
    // The index may be an object with a "Files" list or the bare list itself. An object without
    // "Files" yields null here, which the array check below rejects.
    const json& files = index.is_object() ? index.value("Files", json()) : index;
    if (!files.is_array())
        throw GameError("Index of resource folder " + folder + " has no \"Files\" list");
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const json& entry : files) {
        if (!entry.is_string() || !IsPlainFileName(entry.get<std::string>()))
            throw GameError("Index of resource folder " + folder + " has a bad entry " +
                            entry.dump());
        std::string name = entry.get<std::string>();
        // Entries may leave out the suffix: "hat" becomes "hat.json", and "hat.v2" becomes
        // "hat.v2.json" because its extension is ".v2".
        if (fs::path(name).extension() != ".json") name += ".json";
        // Compared after the suffix is added, so "hat" and "hat.json" count as the same file. A
        // second listing would give one asset two positions.
        if (!seen.insert(name).second)
            throw GameError("Index of resource folder " + folder + " lists " + name + " twice");
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> JsonFilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && entry.path().extension() == ".json" && name != c_indexFile)
            names.push_back(name);
    }
    // Directory iteration has no specified order, so sorting is what makes positions repeatable.
    // The comparison is by character: "10.json" comes before "2.json".
    std::sort(names.begin(), names.end());
    return names;
}

void WarnAboutUnlisted(const fs::path& dir, const std::string& folder,
                       const std::vector<std::string>& listed) {
    for (const std::string& name : JsonFilesIn(dir))
        if (std::find(listed.begin(), listed.end(), name) == listed.end())
            Log::Warning("Data asset " + folder + "/" + name +
                         " is not in its folder's index and is not loaded");
}

std::vector<DataAsset> ReadFolder(const fs::path& root, const std::string& folder) {
    const fs::path dir = root / "Resources" / folder;
    if (!fs::is_directory(dir)) throw GameError("Resource folder not found: " + folder);
    const bool indexed = fs::exists(dir / c_indexFile);
    const std::vector<std::string> names = indexed ? IndexedNames(dir, folder) : JsonFilesIn(dir);
    // Only an index can leave a file out; without one, the names are the directory listing itself.
    if (indexed) WarnAboutUnlisted(dir, folder, names);
    std::vector<DataAsset> assets;
    for (const std::string& name : names) {
        const fs::path file = dir / name;
        // A missing file would shift every stored id after it onto the wrong asset.
        if (!fs::is_regular_file(file))
            throw GameError("Data asset " + folder + "/" + name +
                            " is listed in the index but missing");
        // Only the last extension is dropped, so "hat.v2.json" is named "hat.v2".
        assets.push_back(
            {fs::path(name).stem().string(), std::make_shared<const json>(ReadJson(file))});
    }
    return assets;
}

}  // namespace

void Resources::SetRoot(const fs::path& assetsRoot) {
    ClearCache();
    State().root = assetsRoot;
}

const fs::path& Resources::Root() {
    return State().root;
}

const std::vector<DataAsset>& Resources::LoadAll(const std::string& folder) {
    Cache& cache = State();
    const std::string key = Trimmed(folder);
    if (auto it = cache.folders.find(key); it != cache.folders.end()) return it->second;
    return cache.folders.emplace(key, ReadFolder(cache.root, key)).first->second;
}

const json& Resources::Load(const std::string& path) {
    Cache& cache = State();
    const std::string key = Trimmed(path);
    if (auto it = cache.documents.find(key); it != cache.documents.end()) return it->second;
    // Goes straight to the file without consulting the folder's index, so an unlisted asset can
    // still be loaded this way.
    const fs::path file = cache.root / "Resources" / (key + ".json");
    if (!fs::is_regular_file(file)) throw GameError("Data asset not found: " + key);
    return cache.documents.emplace(key, ReadJson(file)).first->second;
}

const TextureAtlas& Resources::Atlas(const std::string& name) {
    Cache& cache = State();
    if (auto it = cache.atlases.find(name); it != cache.atlases.end()) return it->second;
    TextureAtlas atlas = TextureAtlas::Load(cache.root / "Textures" / (name + ".json"));
    return cache.atlases.emplace(name, std::move(atlas)).first->second;
}

// Keeps the root but ends the life of every reference that LoadAll, Load and Atlas have returned.
// A copied DataAsset still holds its document through the shared pointer.
void Resources::ClearCache() {
    Cache& cache = State();
    cache.folders.clear();
    cache.documents.clear();
    cache.atlases.clear();
}
