/*
 * Turns an atlas description in JSON into a map of ready-made sprites, all built while parsing, so
 * later lookups only search the map. Load reads the file and hands its text to Parse, then places
 * the image beside the JSON file. Parse reports both JSON errors and bad sprite entries as one
 * GameError that names the atlas.
 */
#include "platform/assets/TextureAtlas.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"

using nlohmann::json;

namespace {

Vector2 PairOf(const json& value, Vector2 fallback) {
    // A missing key arrives as null and takes the fallback, as does a list of another length; a
    // pair holding non-numbers throws instead, and Parse reports it.
    if (!value.is_array() || value.size() != 2) return fallback;
    return {value[0].get<float>(), value[1].get<float>()};
}

// An entry: "Rect" [x, y, w, h] in atlas pixels from the top left; "Frame" "ball" or "ui";
// "Size" [w, h], ball radii (ball frame, one radius = one world unit at scale 1) or pixels
// (ui frame); "Offset" [x, y], the image's centre from the object's origin in the same units.
SpritePtr SpriteOf(const std::string& name, const json& entry, const std::string& image) {
    const json& rect = entry.at("Rect");
    if (!rect.is_array() || rect.size() != 4) throw GameError("bad \"Rect\" of sprite " + name);
    const Rect area{rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(),
                    rect[3].get<float>()};
    const float unit = entry.value("Frame", "") == "ui" ? TextureAtlas::c_uiPixelsPerUnit : 1.f;
    // Without "Size" the image keeps its rectangle's size: a "ui" entry 200 by 100 pixels becomes
    // 2 by 1 world units.
    const Vector2 size = PairOf(entry.value("Size", json()), area.Size()) / unit;
    const Vector2 offset = PairOf(entry.value("Offset", json()), {}) / unit;
    // The pivot is the object's origin as a fraction of the image, so it moves opposite to the
    // offset. With width 2 and offset 0.5 it is 0.5 - 0.5 / 2 = 0.25. A size of zero keeps the
    // centre and avoids the division.
    const Vector2 pivot{size.x > 0 ? 0.5f - offset.x / size.x : 0.5f,
                        size.y > 0 ? 0.5f - offset.y / size.y : 0.5f};
    return Sprite::MakeImage(name, image, area, size, pivot);
}

}  // namespace

TextureAtlas TextureAtlas::Load(const std::filesystem::path& jsonFile) {
    std::ifstream in(jsonFile, std::ios::binary);
    if (!in) throw GameError("Cannot read texture atlas " + jsonFile.generic_string());
    std::stringstream text;
    text << in.rdbuf();
    TextureAtlas atlas = Parse(text.str(), jsonFile.generic_string());
    // Replaces the bare image name that Parse stored as the path, so this must come after it.
    atlas._imagePath = jsonFile.parent_path() / atlas._image;
    return atlas;
}

TextureAtlas TextureAtlas::Parse(const std::string& jsonText, const std::string& where) {
    TextureAtlas atlas;
    atlas._where = where;
    try {
        const json doc = JsonReader::Parse(jsonText);
        atlas._image = doc.at("Image").get<std::string>();
        atlas._width = JsonReader::WholeOr(doc, "Width", 0);
        atlas._height = JsonReader::WholeOr(doc, "Height", 0);
        for (const auto& [name, entry] : doc.at("Sprites").items())
            atlas._sprites.emplace(name, SpriteOf(name, entry, atlas._image));
    } catch (const json::exception& e) {
        throw GameError("Texture atlas " + where + " is not readable: " + e.what());
    } catch (const GameError& e) {
        // Catches what SpriteOf throws, which names the sprite but not the atlas.
        throw GameError("Texture atlas " + where + " is not readable: " + e.what());
    }
    atlas._imagePath = atlas._image;
    return atlas;
}

SpritePtr TextureAtlas::Get(const std::string& name) const {
    if (SpritePtr sprite = Find(name)) return sprite;
    throw GameError("No sprite \"" + name + "\" in atlas " + _where);
}

SpritePtr TextureAtlas::Find(const std::string& name) const {
    const auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::Names() const {
    std::vector<std::string> names;
    // Names come out in the map's sorted order, not the order of the JSON.
    for (const auto& [name, sprite] : _sprites) names.push_back(name);
    return names;
}
