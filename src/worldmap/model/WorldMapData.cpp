/*
 * Turns the two JSON documents of the world into plain structs and keeps the result for later
 * callers. Get reads both files and passes their text to Parse, which walks the regions, links and
 * fractions through one small helper per kind of record. Bad syntax becomes a GameError in
 * ParseJson, while missing or mistyped fields become one in Parse, so callers have a single error
 * type to handle.
 */
#include "worldmap/model/WorldMapData.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"

using nlohmann::json;

namespace {

constexpr const char* c_mapFile = "World/map.json";
constexpr const char* c_fractionsFile = "World/fractions.json";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw GameError("Cannot read world data " + file.generic_string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

json ParseJson(const std::string& text, const std::string& where) {
    try {
        return JsonReader::Parse(text);
    } catch (const json::exception& e) {
        throw GameError("World data " + where + " is not valid JSON: " + e.what());
    }
}

// Outline points in order (polygon by polygon, ring by ring), as the triangle indices count
// them, relative to the province's position.
std::vector<Vector2> OutlinePoints(const json& outline, Vector2 origin) {
    std::vector<Vector2> points;
    // A ring is a flat list of x and y in turn; an odd number left at the end is dropped. With the
    // origin (2, 3), the ring [2, 3, 4, 3] gives the points (0, 0) and (2, 0).
    for (const json& polygon : outline)
        for (const json& ring : polygon)
            for (size_t i = 0; i + 1 < ring.size(); i += 2)
                points.push_back(Vector2{ring[i].get<float>(), ring[i + 1].get<float>()} - origin);
    return points;
}

WorldMapData::ProvinceData ParseProvince(const json& p) {
    WorldMapData::ProvinceData province;
    province.Name = p.at("Name").get<std::string>();
    const json& position = p.at("Position");
    province.Position = {position.at(0).get<float>(), position.at(1).get<float>()};
    // The fallback -1 is no index into the fraction list, so WorldState::IsFractionId rejects it
    // and the province counts as unowned.
    province.Fraction = JsonReader::WholeOr(p, "Fraction", -1);
    province.RadiousOverride = p.value("RadiousOverride", 0.f);
    // Position has to be filled by now, because the outline is stored relative to it.
    province.Shape =
        Sprite::MakePolygon(province.Name, OutlinePoints(p.at("Outline"), province.Position),
                            JsonReader::WholeList<uint32_t>(p, "Triangles"));
    return province;
}

WorldMapData::RegionData ParseRegion(const json& r) {
    WorldMapData::RegionData region;
    region.Name = r.at("Name").get<std::string>();
    const json& extra = r.at("ExtraSize");
    region.ExtraSize = {extra.at(0).get<float>(), extra.at(1).get<float>(),
                        extra.at(2).get<float>()};
    region.NeiborRegions = r.at("NeiborRegions").get<std::vector<std::string>>();
    const json& provinces = r.at("Provinces");
    region.Provinces.reserve(provinces.size());
    for (const json& p : provinces) region.Provinces.push_back(ParseProvince(p));
    return region;
}

WorldMapData::LinkEnd ParseLinkEnd(const json& end) {
    return {end.at("Region").get<std::string>(), JsonReader::WholeAt<int>(end, "Province")};
}

WorldMapData::FractionData ParseFraction(const json& f) {
    const json& pack = f.at("Pack");
    // The key itself must exist, but its value may be null, which becomes the empty pack name.
    return {pack.is_null() ? std::string() : pack.get<std::string>(), f.value("IsPlayer", false)};
}

}  // namespace

const WorldMapData& WorldMapData::Get() {
    // A changed root replaces the cached object, so a reference returned earlier must not be kept
    // across such a change.
    if (_cached && _cachedRoot == Resources::Root()) return *_cached;
    const std::filesystem::path root = Resources::Root();
    // If reading or parsing throws, neither cache field has been touched, and the next call tries
    // again.
    _cached = std::make_shared<const WorldMapData>(
        Parse(ReadText(root / c_mapFile), ReadText(root / c_fractionsFile), root.generic_string()));
    _cachedRoot = root;
    return *_cached;
}

WorldMapData WorldMapData::Parse(const std::string& mapJson, const std::string& fractionsJson,
                                 const std::string& where) {
    // Both documents are parsed outside the try block, so a syntax error keeps its own message and
    // is not wrapped a second time.
    const json map = ParseJson(mapJson, where + "/" + c_mapFile);
    const json fractions = ParseJson(fractionsJson, where + "/" + c_fractionsFile);
    try {
        WorldMapData data;
        for (const json& r : map.at("Regions")) data.Regions.push_back(ParseRegion(r));
        // Links are optional and default to an empty list; a missing Regions, Fractions or
        // VikingPack key is an error.
        for (const json& l : map.value("RegionLinks", json::array()))
            data.RegionLinks.push_back({l.at("Name").get<std::string>(), ParseLinkEnd(l.at("A")),
                                        ParseLinkEnd(l.at("B"))});
        for (const json& f : fractions.at("Fractions")) data.Fractions.push_back(ParseFraction(f));
        data.VikingPack = fractions.at("VikingPack").get<std::string>();
        return data;
    } catch (const json::exception& e) {
        throw GameError("World data under " + where + " is malformed: " + e.what());
    } catch (const GameError& e) {
        throw GameError("World data under " + where + " is malformed: " + e.what());
    }
}
