/*
 * Checks that the content files of an assets folder agree with each other and with the ids and
 * order that stored data relies on. ReadContent loads the files into one Content, putting an empty
 * object where a file cannot be read, and the Check functions then walk that Content and add
 * broken rules to a shared Report. Validate runs them in a fixed order and returns the list.
 * ColourFigures reuses the loading and the colour pairing to sum up the closest neighbour colours.
 * Many helpers return references or pointers into the Content, so it must outlive them and stay
 * unchanged.
 */
#include "content/AssetValidator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "content/TerritoryColourCheck.h"
#include "platform/core/JsonReader.h"

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Ids the game gives a meaning of their own: the player's country and the two zombie
// fractions. The list must reach past the zombie ids.
constexpr int c_playerFraction = 0;
constexpr int c_zombieFractions[] = {67, 68};
// Ids count from 0, so a list that includes id 68 has at least 69 entries.
constexpr size_t c_minFractions = 69;
// A battle area needs more than six provinces among a region and its neighbour regions.
constexpr size_t c_minNeighbourhood = 7;
// How far a province may drift from its locked position before its index means another place.
constexpr double c_lockTolerance = 0.25;

// Paths are relative to the assets folder and also serve as the file name in a failure.
const char* const c_mapFile = "World/map.json";
const char* const c_fractionsFile = "World/fractions.json";
const char* const c_lockFile = "index.lock";
const char* const c_atlasFile = "Textures/atlas.json";
const char* const c_paletteFile = "Resources/Data/palette.json";

// Collects failures instead of throwing, so one run can list many. It holds a reference to the
// caller's vector, which must outlive it.
class Report {
public:
    explicit Report(std::vector<AssetFailure>& out) : _out(out) {}
    void Fail(std::string file, std::string entry, std::string rule, std::string message) {
        _out.push_back({std::move(file), std::move(entry), std::move(rule), std::move(message)});
    }

private:
    std::vector<AssetFailure>& _out;
};

// One skin folder: its assets in load order, found by name.
struct Catalogue {
    std::string Folder;
    std::vector<json> Assets;
    // Maps a name to its position in Assets. When a name occurs twice, the first position is kept.
    std::map<std::string, size_t> ByName;

    // Takes any JSON value, so callers can pass a missing member as null and get false rather than
    // a type error.
    bool Has(const json& name) const {
        return name.is_string() && ByName.count(name.get<std::string>());
    }
    // Keeps load order and duplicates, since CheckOrder compares these names position by position
    // with the lock. An asset without a name gives an empty string.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const json& a : Assets) names.push_back(a.value("Name", std::string()));
        return names;
    }
};

struct Content {
    json Map, Fractions, Lock, Atlas;
    // Keyed by file name without folder or extension. ReadContent makes an entry for each name it
    // lists, even when the file cannot be read, so at() finds those keys.
    std::map<std::string, json> Data;
    Catalogue Bodies, Hats, Faces, Packs;
};

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

// Reads a member without copying it; a missing member reads as an empty array or object.
const json& ArrayAt(const json& object, const char* key) {
    // Static, so the returned reference stays valid after the call. Otherwise the result points
    // into the object passed in, which must outlive it. A member that is present is returned
    // whatever its type.
    static const json empty = json::array();
    return object.is_object() && object.contains(key) ? object.at(key) : empty;
}

const json& ObjectAt(const json& object, const char* key) {
    static const json empty = json::object();
    return object.is_object() && object.contains(key) ? object.at(key) : empty;
}

// Returns nothing when the file cannot be opened, does not parse or holds something other than an
// object, and has reported the reason by then. Callers need not report it again.
std::optional<json> ReadJson(const fs::path& folder, const std::string& file, Report& report) {
    std::ifstream in(folder / file);
    if (!in) {
        report.Fail(file, "", "file-readable", "missing or unreadable");
        return std::nullopt;
    }
    try {
        json value = JsonReader::Parse(in);
        if (value.is_object()) return value;
        report.Fail(file, "", "file-readable", "not a JSON object");
        return std::nullopt;
    } catch (const json::exception& e) {
        report.Fail(file, "", "file-readable", std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
}

json ReadOrEmpty(const fs::path& folder, const std::string& file, Report& report) {
    // The failure is already in the report; the empty object lets the checks that use other files
    // go on.
    return ReadJson(folder, file, report).value_or(json::object());
}

Catalogue ReadCatalogue(const fs::path& folder, const std::string& name, const std::string& rule,
                        Report& report) {
    Catalogue catalogue{"Resources/Skins/" + name + "/", {}, {}};
    const std::string index = catalogue.Folder + "index.json";
    // Copied, not bound by reference: ArrayAt returns a reference into the temporary that
    // ReadOrEmpty made, and that temporary is gone after this statement.
    const json files = ArrayAt(ReadOrEmpty(folder, index, report), "Files");
    for (const json& file : files) {
        const std::string path = catalogue.Folder + file.get<std::string>();
        // An unreadable asset still takes a place in Assets, as an empty object with an empty
        // name, so the positions of the assets after it keep matching the index file.
        const json asset = ReadOrEmpty(folder, path, report);
        const std::string assetName = asset.value("Name", std::string());
        if (catalogue.ByName.count(assetName))
            report.Fail(path, Quote(assetName), rule,
                        "asset name used twice in " + catalogue.Folder);
        // emplace leaves an existing name alone, so lookups find the first asset, while the second
        // still joins the list below and keeps its position.
        catalogue.ByName.emplace(assetName, catalogue.Assets.size());
        catalogue.Assets.push_back(asset);
    }
    return catalogue;
}

Content ReadContent(const fs::path& folder, Report& report) {
    Content c;
    c.Map = ReadOrEmpty(folder, c_mapFile, report);
    c.Fractions = ReadOrEmpty(folder, c_fractionsFile, report);
    c.Lock = ReadOrEmpty(folder, c_lockFile, report);
    c.Atlas = ReadOrEmpty(folder, c_atlasFile, report);
    // These names become the keys of Data; a check that reads another data file needs its name
    // added here, or its at() throws.
    for (const char* name :
         {"battle", "events", "lootboxes", "palette", "selection", "skins", "worldmap"})
        c.Data[name] = ReadOrEmpty(folder, std::string("Resources/Data/") + name + ".json", report);
    c.Bodies = ReadCatalogue(folder, "Bodes", "unique-skin-name", report);
    c.Hats = ReadCatalogue(folder, "Hats", "unique-skin-name", report);
    c.Faces = ReadCatalogue(folder, "Faces", "unique-skin-name", report);
    c.Packs = ReadCatalogue(folder, "Packs", "unique-pack-name", report);
    return c;
}

const json& Regions(const Content& c) {
    static const json empty = json::array();
    return c.Map.contains("Regions") ? c.Map.at("Regions") : empty;
}

const json& FractionList(const Content& c) {
    static const json empty = json::array();
    return c.Fractions.contains("Fractions") ? c.Fractions.at("Fractions") : empty;
}

std::string RegionEntry(const json& region) {
    return "Regions[" + region.value("Name", std::string()) + "]";
}

std::map<std::string, const json*> RegionsByName(const Content& c) {
    // The pointers lead into c.Map. Of two regions with the same name the first is kept;
    // CheckNames reports the second.
    std::map<std::string, const json*> byName;
    for (const json& region : Regions(c))
        byName.emplace(region.value("Name", std::string()), &region);
    return byName;
}

// A fraction's name is part of stored keys: "Player" for the player, else its pack's name.
std::string FractionName(const json& fraction) {
    // The player flag is tested first, so a pack set on the player does not change the name. A
    // fraction without a pack is called "None".
    if (fraction.value("IsPlayer", false)) return "Player";
    const json& pack = fraction.contains("Pack") ? fraction.at("Pack") : json();
    return pack.is_string() ? pack.get<std::string>() : "None";
}

// The whole number of the int range at `key`, or `otherwise` when it is missing or not one.
int IntOr(const json& j, const char* key, int otherwise) {
    // A missing key is handed on as null, which is no whole number, so it ends in the fallback
    // like a text or a fraction would.
    return JsonReader::TryWhole<int>(j.value(key, json())).value_or(otherwise);
}

bool ValidProvince(const std::map<std::string, const json*>& regions, const json& regionName,
                   const json& index) {
    // The index must be below the number of provinces: a region with 3 provinces accepts 0 to 2.
    // An unknown region, a name that is no string or an index that is no whole number gives false.
    const std::optional<size_t> i = JsonReader::TryWhole<size_t>(index);
    if (!regionName.is_string() || !i) return false;
    const auto it = regions.find(regionName.get<std::string>());
    return it != regions.end() && *i < (*it->second).at("Provinces").size();
}

void CheckNames(const Content& c, Report& report) {
    // Both sets live across the whole walk, so a province name must be unique on the entire map
    // and not just within its region.
    std::set<std::string> regions, provinces;
    for (const json& region : Regions(c)) {
        if (!regions.insert(region.value("Name", std::string())).second)
            report.Fail(c_mapFile, RegionEntry(region), "unique-region-name",
                        "region name used twice");
        for (const json& province : ArrayAt(region, "Provinces"))
            if (!provinces.insert(province.value("Name", std::string())).second)
                report.Fail(
                    c_mapFile,
                    RegionEntry(region) + ".Provinces[" + Quote(province.value("Name", "")) + "]",
                    "unique-province-name", "province name used twice");
    }
}

// The outline's points, polygon by polygon and ring by ring, are what triangle indices count.
size_t OutlinePoints(const json& outline) {
    // Each ring is a flat list of alternating x and y. A ring of 8 numbers and a hole of 6 make 14
    // coordinates, hence 7 points.
    size_t coordinates = 0;
    for (const json& polygon : outline)
        for (const json& ring : polygon) coordinates += ring.size();
    return coordinates / 2;
}

void CheckProvinces(const Content& c, Report& report) {
    const int fractionCount = static_cast<int>(FractionList(c).size());
    for (const json& region : Regions(c)) {
        const json& provinces = ArrayAt(region, "Provinces");
        if (provinces.empty())
            report.Fail(c_mapFile, RegionEntry(region), "region-has-provinces",
                        "region without provinces");
        for (size_t i = 0; i < provinces.size(); i++) {
            const json& p = provinces[i];
            const std::string entry = RegionEntry(region) + ".Provinces[" + std::to_string(i) + "]";
            // The fallback is -2 because -1 is a valid owner; a missing or malformed owner
            // therefore fails the range test below.
            const int owner = IntOr(p, "Fraction", -2);
            if (owner < -1 || owner >= fractionCount)
                report.Fail(c_mapFile, entry, "owner-id",
                            "owner " + std::to_string(owner) + " is neither -1 nor a fraction id");
            const size_t points = OutlinePoints(ArrayAt(p, "Outline"));
            const json& triangles = ArrayAt(p, "Triangles");
            // Three indices make a triangle, so 6 indices pass, while 7 or none fail.
            bool inRange = triangles.size() % 3 == 0 && !triangles.empty();
            for (const json& t : triangles) {
                const std::optional<size_t> corner = JsonReader::TryWhole<size_t>(t);
                // Stays false once an index has failed. With 4 outline points the indices 0 to 3
                // are in range and 4 is not.
                inRange = inRange && corner && *corner < points;
            }
            if (!inRange)
                report.Fail(c_mapFile, entry, "province-shape",
                            "triangles do not index the outline");
        }
    }
}

// Checks three things per region: that its neighbours exist, that they list it back, and that it
// and its neighbours together hold enough provinces. The neighbour links are written on both
// sides, so a link added to one region needs its counterpart in the other.
void CheckNeighbours(const Content& c, Report& report) {
    const auto byName = RegionsByName(c);
    for (const json& region : Regions(c)) {
        const std::string name = region.value("Name", std::string());
        // Starts from the region's own provinces; the loop adds those of each neighbour found. A
        // region of 2 with a neighbour of 4 gives 6 and fails, while 3 and 4 give 7 and pass.
        size_t neighbourhood = ArrayAt(region, "Provinces").size();
        for (const json& n : ArrayAt(region, "NeiborRegions")) {
            const auto it = byName.find(n.get<std::string>());
            if (it == byName.end()) {
                report.Fail(c_mapFile, RegionEntry(region), "reference-resolves",
                            "neighbour region " + Quote(n.get<std::string>()) + " does not exist");
                // A neighbour that does not exist has no provinces to add and no list to compare.
                continue;
            }
            neighbourhood += (*it->second).at("Provinces").size();
            const json& back = ArrayAt(*it->second, "NeiborRegions");
            if (std::find(back.begin(), back.end(), name) == back.end())
                report.Fail(
                    c_mapFile, RegionEntry(region), "neighbours-symmetric",
                    Quote(n.get<std::string>()) + " does not list " + Quote(name) + " back");
        }
        if (neighbourhood < c_minNeighbourhood)
            report.Fail(c_mapFile, RegionEntry(region), "neighbourhood-size",
                        "region and neighbour regions hold " + std::to_string(neighbourhood) +
                            " provinces, a battle area needs more than six");
    }
}

void CheckRegionLinks(const Content& c, Report& report) {
    const auto byName = RegionsByName(c);
    const json& links = ArrayAt(c.Map, "RegionLinks");
    for (size_t i = 0; i < links.size(); i++)
        for (const char* end : {"A", "B"}) {
            // A missing end reads as an empty object, whose null region then fails ValidProvince,
            // so half a link is reported like a wrong one.
            const json& e = ObjectAt(links[i], end);
            if (!ValidProvince(byName, e.value("Region", json()), e.value("Province", json())))
                report.Fail(c_mapFile, "RegionLinks[" + std::to_string(i) + "]." + end,
                            "reference-resolves", "link end names no province of a region");
        }
}

std::vector<std::string> FractionNames(const Content& c) {
    // The position in the result is the fraction id, which both CheckOrder and DescribePair count
    // on.
    std::vector<std::string> names;
    for (const json& f : FractionList(c)) names.push_back(FractionName(f));
    return names;
}

std::set<int> OwnersAtStart(const Content& c) {
    std::set<int> owners;
    // An owner that is missing or malformed counts as -1 here; CheckProvinces has its own rule for
    // reporting it.
    for (const json& region : Regions(c))
        for (const json& p : ArrayAt(region, "Provinces")) owners.insert(IntOr(p, "Fraction", -1));
    return owners;
}

void CheckFractionIds(const Content& c, Report& report) {
    const json& list = FractionList(c);
    if (list.size() < c_minFractions)
        report.Fail(
            c_fractionsFile, "Fractions", "fraction-count",
            std::to_string(list.size()) + " fractions, at least 69 (ids 0 to 68) are needed");
    // Compares the flag with the position, so it catches both a fraction 0 that is not marked as
    // the player and a later one that is.
    for (size_t i = 0; i < list.size(); i++)
        if (list[i].value("IsPlayer", false) != (i == c_playerFraction))
            report.Fail(c_fractionsFile, "Fractions[" + std::to_string(i) + "]", "player-fraction",
                        "fraction 0, and only it, is the player");
    const std::set<int> owners = OwnersAtStart(c);
    for (int id : c_zombieFractions) {
        const std::string entry = "Fractions[" + std::to_string(id) + "]";
        // A list that ends before this id has already failed the count above, and indexing past
        // its end must be avoided.
        if (id >= static_cast<int>(list.size())) continue;
        if (!list[id].value("Pack", json()).is_string())
            report.Fail(c_fractionsFile, entry, "zombie-fraction",
                        "a zombie fraction needs its pack");
        if (owners.count(id))
            report.Fail(c_mapFile, entry, "zombie-fraction",
                        "a zombie fraction owns nothing at start");
    }
}

// Checks that packs exist and that the names made from them differ. The player is excused from the
// pack lookup, but its name still goes into the set, so a pack called "Player" used by another
// fraction would clash with it.
void CheckFractionPacks(const Content& c, Report& report) {
    const json& list = FractionList(c);
    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); i++) {
        const std::string entry = "Fractions[" + std::to_string(i) + "]";
        const json& pack = list[i].value("Pack", json());
        if (i != c_playerFraction && !c.Packs.Has(pack))
            report.Fail(c_fractionsFile, entry, "reference-resolves", "pack is not in Skins/Packs");
        // Fractions without a pack share the name "None", so a second one is reported here besides
        // its missing pack.
        if (!names.insert(FractionName(list[i])).second)
            report.Fail(c_fractionsFile, entry, "unique-pack-name",
                        "fraction name " + Quote(FractionName(list[i])) +
                            " used twice (it keys stored data)");
    }
    if (!c.Packs.Has(c.Fractions.value("VikingPack", json())))
        report.Fail(c_fractionsFile, "VikingPack", "reference-resolves",
                    "pack is not in Skins/Packs");
}

bool HasSprite(const Content& c, const json& name) {
    // Sprites is looked up by key, and an atlas that could not be read has no such member, so the
    // names asked for then count as missing.
    return name.is_string() && c.Atlas.contains("Sprites") &&
           c.Atlas.at("Sprites").contains(name.get<std::string>());
}

void CheckSprites(const Content& c, const Catalogue& catalogue,
                  std::initializer_list<std::pair<const char*, bool>> fields, Report& report) {
    // Each field comes with a flag telling whether it may be left out. An optional field passes
    // when it is null or absent, but a name that is given must still be in the atlas.
    for (const json& asset : catalogue.Assets)
        for (const auto& [field, optional] : fields) {
            const json& sprite = asset.value(field, json());
            if (optional && sprite.is_null()) continue;
            if (!HasSprite(c, sprite))
                report.Fail(catalogue.Folder + "index.json",
                            Quote(asset.value("Name", "")) + "." + field, "reference-resolves",
                            "sprite is not in the texture atlas");
        }
}

void CheckSkins(const Content& c, Report& report) {
    // An empty list is the case in which position 0 does not exist.
    if (c.Hats.Assets.empty())
        report.Fail(c.Hats.Folder + "index.json", "Files[0]", "hat-zero",
                    "hat 0, the plain default, is missing");
    if (c.Faces.Assets.empty())
        report.Fail(c.Faces.Folder + "index.json", "Files[0]", "face-zero",
                    "face 0, the plain default, is missing");
    CheckSprites(c, c.Bodies, {{"Flag", false}}, report);
    // A hat may go without a sprite, whereas a flag, an eye and a mouth must have one.
    CheckSprites(c, c.Hats, {{"Hat", true}}, report);
    CheckSprites(c, c.Faces, {{"Eye", false}, {"Mouth", false}}, report);
    for (const json& pack : c.Packs.Assets) {
        const std::string entry = Quote(pack.value("Name", ""));
        // Pairs each field of a pack with the catalogue its name is looked up in; a pack that
        // lacks a field fails as if the skin did not exist.
        const std::pair<const char*, const Catalogue*> parts[] = {
            {"BodyPackSkin", &c.Bodies}, {"HatPackSkin", &c.Hats}, {"FacePackSkin", &c.Faces}};
        for (const auto& [field, catalogue] : parts)
            if (!catalogue->Has(pack.value(field, json())))
                report.Fail(c.Packs.Folder + "index.json", entry + "." + field,
                            "reference-resolves",
                            std::string("skin is not in ") + catalogue->Folder);
    }
}

void CheckOrder(const std::string& list, const std::vector<std::string>& now, const Content& c,
                Report& report) {
    const json& locked = c.Lock.value(list, json::array());
    // Walks the locked names, not the present ones, so appending is allowed. With A, B locked, the
    // list A, B, C passes, B, A fails at 0 and 1, and A alone fails at 1. An entry put in front
    // shifts the rest and fails at each position that no longer matches.
    for (size_t i = 0; i < locked.size(); i++)
        if (i >= now.size() || now[i] != locked[i].get<std::string>())
            report.Fail(c_lockFile, list + "[" + std::to_string(i) + "]", "order-stable",
                        "locked as " + Quote(locked[i].get<std::string>()) +
                            ", stored ids index this order");
}

// Does for provinces what CheckOrder does for lists, region by region, and also compares
// positions, since a province can keep its name and index while its place on the map changes.
// Regions that are not in the lock are not looked at.
void CheckProvinceLock(const Content& c, Report& report) {
    const auto byName = RegionsByName(c);
    for (const auto& [name, locked] : ObjectAt(c.Lock, "Regions").items()) {
        const auto it = byName.find(name);
        // A locked region that has gone from the map counts as one without provinces, so each of
        // its locked provinces is reported.
        const json& now = it == byName.end() ? json::array() : (*it->second).at("Provinces");
        for (size_t i = 0; i < locked.size(); i++) {
            const std::string entry = "Regions[" + name + "].Provinces[" + std::to_string(i) + "]";
            if (i >= now.size() || now[i].value("Name", "") != locked[i].value("Name", "")) {
                report.Fail(
                    c_lockFile, entry, "province-index-stable",
                    "locked as " + Quote(locked[i].value("Name", "")) + ", stored data indexes it");
                // The index now holds another province or none, so comparing positions would tell
                // nothing.
                continue;
            }
            const json& a = now[i].at("Position");
            const json& b = locked[i].at("Position");
            // Straight-line distance: a shift of 0.1 by 0.2 is about 0.22 and passes, while 0.2 by
            // 0.2 is about 0.28 and fails.
            if (std::hypot(a.at(0).get<double>() - b.at(0).get<double>(),
                           a.at(1).get<double>() - b.at(1).get<double>()) > c_lockTolerance)
                report.Fail(c_lockFile, entry, "province-index-stable",
                            "province moved from its locked place");
        }
    }
}

void CheckLock(const Content& c, Report& report) {
    // Compares the present order with index.lock. New entries pass when they come last; reordering
    // or removing locked ones calls for a changed lock file and breaks data already stored by
    // position.
    CheckProvinceLock(c, report);
    CheckOrder("Fractions", FractionNames(c), c, report);
    CheckOrder("Bodes", c.Bodies.Names(), c, report);
    CheckOrder("Hats", c.Hats.Names(), c, report);
    CheckOrder("Faces", c.Faces.Names(), c, report);
    CheckOrder("Packs", c.Packs.Names(), c, report);
}

void CheckBalance(const Content& c, Report& report) {
    // A missing BalanceSave or Levels reads as empty and fails in the same way as an empty table.
    const json& levels = ArrayAt(ObjectAt(c.Data.at("battle"), "BalanceSave"), "Levels");
    if (levels.empty())
        report.Fail("Resources/Data/battle.json", "BalanceSave.Levels", "balance-not-empty",
                    "the balance table needs at least one row");
}

void CheckCountryList(const Content& c, Report& report) {
    const json& list = ArrayAt(c.Data.at("selection"), "CountryList");
    const int fractionCount = static_cast<int>(FractionList(c).size());
    for (size_t i = 0; i < list.size(); i++) {
        const std::string entry = "CountryList[" + std::to_string(i) + "]";
        if (!c.Bodies.Has(list[i].value("Skin", json())))
            report.Fail("Resources/Data/selection.json", entry, "country-list-flag",
                        "flag is not in the flag catalogue");
        const int id = IntOr(list[i], "Id", -1);
        // Id 0 is the player and so not allowed here, and the fallback -1 makes a missing Id fail
        // as well. With 69 fractions, 1 to 68 pass.
        if (id < 1 || id >= fractionCount)
            report.Fail("Resources/Data/selection.json", entry, "reference-resolves",
                        "Id is not a country's fraction id");
    }
}

// Call this after ValidProvince has accepted the place: the at() calls throw on an unknown region
// or an index out of range. A malformed owner gives -1, the neutral id.
int AuthoredOwner(const std::map<std::string, const json*>& regions, const json& revolution) {
    const json& region = *regions.at(revolution.at("PlaceRegion").get<std::string>());
    return IntOr(
        region.at("Provinces").at(JsonReader::WholeAt<size_t>(revolution, "PlaceProvince")),
        "Fraction", -1);
}

void CheckRevolutions(const Content& c, Report& report) {
    const auto byName = RegionsByName(c);
    const json& list = ArrayAt(c.Data.at("events"), "Revolutions");
    const int fractionCount = static_cast<int>(FractionList(c).size());
    for (size_t i = 0; i < list.size(); i++) {
        const std::string entry = "Revolutions[" + std::to_string(i) + "]";
        // The fallback -1 fails the range test below, which also turns down 0, the player, as the
        // new owner.
        const int to = IntOr(list[i], "ToFraction", -1);
        if (!ValidProvince(byName, list[i].value("PlaceRegion", json()),
                           list[i].value("PlaceProvince", json())) ||
            to < 1 || to >= fractionCount) {
            report.Fail("Resources/Data/events.json", entry, "reference-resolves",
                        "names no province or fraction");
            // AuthoredOwner needs a place that exists, so an entry that failed the lookup goes no
            // further.
            continue;
        }
        const int owner = AuthoredOwner(byName, list[i]);
        // With ToFraction 5, a province that starts with -1 or 7 is accepted, while one that
        // starts with 5 or 0 is reported.
        if (owner == to || owner == c_playerFraction)
            report.Fail("Resources/Data/events.json", entry, "revolution-valid",
                        "the province must start with another owner than the player or ToFraction");
    }
}

void CheckSkinReference(const Catalogue& catalogue, const json& name, const std::string& file,
                        const std::string& entry, Report& report) {
    // A missing or null name fails too, through Catalogue::Has, so callers can pass the member
    // without testing for it.
    if (!catalogue.Has(name))
        report.Fail(file, entry, "reference-resolves", "skin is not in " + catalogue.Folder);
}

void CheckLootBoxes(const Content& c, Report& report) {
    const std::string file = "Resources/Data/lootboxes.json";
    const json& boxes = ArrayAt(c.Data.at("lootboxes"), "Boxes");
    // Boxes without a name count as having an empty one, so the second of them is reported as a
    // duplicate.
    std::set<std::string> names;
    for (size_t i = 0; i < boxes.size(); i++) {
        const std::string entry = "Boxes[" + std::to_string(i) + "]";
        if (!names.insert(boxes[i].value("Name", "")).second)
            report.Fail(file, entry, "unique-lootbox-name",
                        "box name used twice (it keys the stored shelf)");
        // Ties each skin list of a box to its catalogue. A list that is absent reads as empty and
        // passes, but each name in a list that is present must be found.
        const std::pair<const char*, const Catalogue*> lists[] = {
            {"HatSkins", &c.Hats}, {"FaceSkins", &c.Faces}, {"BodySkins", &c.Bodies}};
        for (const auto& [field, catalogue] : lists)
            for (const json& skin : boxes[i].value(field, json::array()))
                CheckSkinReference(*catalogue, skin, file, entry + "." + field, report);
    }
}

void CheckDesignerSkins(const Content& c, Report& report) {
    const std::string file = "Resources/Data/skins.json";
    // If NeutralSkin is missing, this is an empty object and its body, hat and face are reported
    // one by one.
    const json& neutral = ObjectAt(c.Data.at("skins"), "NeutralSkin");
    CheckSkinReference(c.Bodies, neutral.value("Body", json()), file, "NeutralSkin.Body", report);
    CheckSkinReference(c.Hats, neutral.value("Hat", json()), file, "NeutralSkin.Hat", report);
    CheckSkinReference(c.Faces, neutral.value("Face", json()), file, "NeutralSkin.Face", report);
    if (!c.Packs.Has(c.Data.at("skins").value("BattleVikingPack", json())))
        report.Fail(file, "BattleVikingPack", "reference-resolves", "pack is not in Skins/Packs");
    // The decorative ball is checked for a hat and a face here, not for a body.
    const json& ball = ObjectAt(c.Data.at("worldmap"), "DecorativeBall");
    CheckSkinReference(c.Hats, ball.value("Hat", json()), "Resources/Data/worldmap.json",
                       "DecorativeBall.Hat", report);
    CheckSkinReference(c.Faces, ball.value("Face", json()), "Resources/Data/worldmap.json",
                       "DecorativeBall.Face", report);
}

std::optional<Color> ColourIn(const json& value) {
    // Needs exactly four numbers. Any other shape gives no colour instead of throwing, so a
    // malformed colour does not end the remaining checks.
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    for (const json& channel : value)
        if (!channel.is_number()) return std::nullopt;
    return Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                 value[3].get<float>());
}

// Each fraction's flag colour: its pack's body's territory colour.
std::vector<std::optional<Color>> FlagColours(const Content& c) {
    // One entry per fraction, even when no colour is found, so that the position stays the
    // fraction id. The lookup goes from the fraction to its pack, to the pack's body and to that
    // body's FractionColor, and a break along the way leaves the entry empty.
    std::vector<std::optional<Color>> colours;
    for (const json& fraction : FractionList(c)) {
        const json& pack = fraction.value("Pack", json());
        std::optional<Color> colour;
        if (c.Packs.Has(pack)) {
            const json& body = c.Packs.Assets[c.Packs.ByName.at(pack.get<std::string>())].value(
                "BodyPackSkin", json());
            if (c.Bodies.Has(body))
                colour =
                    ColourIn(c.Bodies.Assets[c.Bodies.ByName.at(body.get<std::string>())].value(
                        "FractionColor", json()));
        }
        colours.push_back(colour);
    }
    return colours;
}

std::vector<std::optional<Color>> SafeColours(const Content& c) {
    // Goes to Pairings in the same place as the flag colours, so a position here stands for a
    // fraction id too. Malformed colours stay as empty entries to keep the positions after them
    // right.
    std::vector<std::optional<Color>> colours;
    for (const json& colour : ArrayAt(c.Data.at("palette"), "SafePalette"))
        colours.push_back(ColourIn(colour));
    return colours;
}

struct TerritoryColours {
    std::vector<ColourPairing> Flag, Safe;
    // The least difference allowed between neighbours, one for each set of colours.
    double FlagThreshold = 0, SafeThreshold = 0;
};

TerritoryColours PairColours(const Content& c) {
    // Both sets are measured over the same neighbouring pairs taken from the map. Flags are
    // compared for normal vision and the palette for all visions. A threshold missing from the
    // palette file reads as 0, which no difference of 0 or more falls below.
    const auto pairs = TerritoryColourCheck::NeighbourFractions(c.Map);
    const json& palette = c.Data.at("palette");
    constexpr Vision normalEye[] = {Vision::Normal};
    return {TerritoryColourCheck::Pairings(pairs, FlagColours(c), normalEye),
            TerritoryColourCheck::Pairings(pairs, SafeColours(c), ColourDifference::AllVisions),
            palette.value("NeighbourDifference", 0.0),
            palette.value("SafeNeighbourDifference", 0.0)};
}

std::string Figure(double value) {
    // One decimal place, so 12.34 becomes "12.3". snprintf keeps within the buffer by cutting off
    // longer text.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string DescribePair(const Content& c, const ColourPairing& p) {
    const auto names = FractionNames(c);
    const auto name = [&names](int id) {
        // An id without a name is shown as its number. A negative id turns into a huge size_t in
        // the comparison and so ends up there as well.
        return size_t(id) < names.size() ? names[size_t(id)] : std::to_string(id);
    };
    return Quote(name(p.A)) + " and " + Quote(name(p.B)) + " differ by " + Figure(p.Difference) +
           " (" + ColourDifference::Name(p.Eye) + ")";
}

void CheckColourPairs(const Content& c, const std::vector<ColourPairing>& pairings,
                      double threshold, const std::string& file, const std::string& rule,
                      Report& report) {
    for (const ColourPairing& p : pairings)
        if (p.Difference < threshold)
            report.Fail(file, "Fractions[" + std::to_string(p.A) + "/" + std::to_string(p.B) + "]",
                        rule,
                        "neighbours " + DescribePair(c, p) + ", at least " + Figure(threshold) +
                            " is needed");
}

// Neighbouring countries must not look alike: by their flag colours to the normal eye, and in the
// colour-blind safe palette to every eye.
void CheckTerritoryColours(const Content& c, Report& report) {
    // The two sets report under different files and rules, so a failure tells whether a flag
    // colour or a palette entry has to change.
    const TerritoryColours colours = PairColours(c);
    CheckColourPairs(c, colours.Flag, colours.FlagThreshold, "Resources/Skins/Bodes/",
                     "neighbour-colours", report);
    CheckColourPairs(c, colours.Safe, colours.SafeThreshold, c_paletteFile, "safe-palette-colours",
                     report);
}

std::string Closest(const Content& c, const std::vector<ColourPairing>& pairings) {
    // min_element returns the end iterator for an empty list, which must not be dereferenced
    // below.
    if (pairings.empty()) return "no neighbours";
    const auto closest = std::min_element(
        pairings.begin(), pairings.end(),
        [](const ColourPairing& x, const ColourPairing& y) { return x.Difference < y.Difference; });
    return DescribePair(c, *closest);
}

}  // namespace

std::string AssetFailure::Describe() const {
    // An unreadable file, which has no entry, gives "World/map.json: [file-readable] missing or
    // unreadable"; otherwise the entry follows the file after a space.
    return File + (Entry.empty() ? "" : " " + Entry) + ": [" + Rule + "] " + Message;
}

AssetValidator::AssetValidator(std::filesystem::path assetsFolder)
    : _folder(std::move(assetsFolder)) {}

std::vector<AssetFailure> AssetValidator::Validate() const {
    std::vector<AssetFailure> failures;
    Report report(failures);
    // Reading comes first and reports unreadable files on its own; the checks then share this one
    // Content.
    const Content content = ReadContent(_folder, report);
    // One try block spans the checks, so a value of the wrong type skips whatever follows it. The
    // failures found until then stay in the list, and one file-format failure is added.
    try {
        CheckNames(content, report);
        CheckProvinces(content, report);
        CheckNeighbours(content, report);
        CheckRegionLinks(content, report);
        CheckFractionIds(content, report);
        CheckFractionPacks(content, report);
        CheckSkins(content, report);
        CheckLock(content, report);
        CheckBalance(content, report);
        CheckCountryList(content, report);
        CheckRevolutions(content, report);
        CheckLootBoxes(content, report);
        CheckDesignerSkins(content, report);
        CheckTerritoryColours(content, report);
    } catch (const nlohmann::json::exception& e) {
        // A value of the wrong type stops the checks; say where we were rather than crash.
        report.Fail("", "", "file-format", std::string("a value has the wrong type: ") + e.what());
    }
    return failures;
}

std::string AssetValidator::ColourFigures() const {
    // ReadContent needs a report to write to, but this summary gives figures only, so the failures
    // are dropped; Validate is the call that returns them.
    std::vector<AssetFailure> ignored;
    Report report(ignored);
    const Content content = ReadContent(_folder, report);
    try {
        const TerritoryColours colours = PairColours(content);
        return "closest neighbour colours: flags " + Closest(content, colours.Flag) +
               "; safe palette " + Closest(content, colours.Safe);
    } catch (const nlohmann::json::exception&) {
        return "closest neighbour colours: unreadable";
    }
}
