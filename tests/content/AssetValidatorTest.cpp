// The asset validator: the shipped content passes; small copies of a sound content tree,
// each broken in one way, fail with the rule that names the breach.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "content/AssetValidator.h"

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// A square one unit wide and high around x, its corners listed as x, y pairs and numbered 0 to 3.
// For x = 10 it spans 9.5 to 10.5. Two triangles share the diagonal from corner 0 to corner 2; an
// index such as 7 points at no corner.
json Province(const std::string& name, int owner, double x) {
    return {
        {"Name", name},
        {"Position", {x, 0.5}},
        {"Fraction", owner},
        {"RadiousOverride", 0},
        {"Outline", json::array({json::array({{x - 0.5, 0, x + 0.5, 0, x + 0.5, 1, x - 0.5, 1}})})},
        {"Triangles", {0, 1, 2, 0, 2, 3}}};
}

// Two neighbouring regions of four and three provinces, 69 fractions with their packs, one
// flag, two hats, one face and the designer data that refers to them.
struct ContentTree {
    // Lock is the recorded order of names that index.lock holds. It does not follow changes to the
    // other members until LockOfNow() is called again.
    json Map, Fractions, Lock, Atlas;
    // Keyed by file name without the extension.
    std::map<std::string, json> Data;
    // Keyed by folder; an asset's place in the vector gives both its index and its file name.
    std::map<std::string, std::vector<json>> Skins;

    // Builds the tree each breach starts from. The parts refer to one another by name and by
    // position, so a change here can shift what the rows of c_breaches hit.
    static ContentTree Sound() {
        ContentTree t;
        json alpha = {{"Name", "Alpha"},
                      {"ExtraSize", {0, 0, 0}},
                      {"NeiborRegions", {"Beta"}},
                      {"Provinces", json::array()}};
        // Beta names Alpha back, because neighbourhood has to hold in both directions.
        json beta = {{"Name", "Beta"},
                     {"ExtraSize", {0, 0, 0}},
                     {"NeiborRegions", {"Alpha"}},
                     {"Provinces", json::array()}};
        // Alpha's squares sit at x = 0 to 3, each touching the next, and belong to fraction 1.
        for (int i = 0; i < 4; i++)
            alpha["Provinces"].push_back(Province("Alpha " + std::to_string(i + 1), 1, i));
        // Beta starts at x = 10, away from Alpha, and belongs to fraction 2. Together the regions
        // have seven provinces, which passes the neighbourhood-size rule; the case that drops one
        // to six fails it.
        for (int i = 0; i < 3; i++)
            beta["Provinces"].push_back(Province("Beta " + std::to_string(i + 1), 2, 10 + i));
        // The link joins province 0 of each region. Beta's indices end at 2, so a link to province
        // 3 resolves to nothing.
        t.Map = {{"Regions", {alpha, beta}},
                 {"RegionLinks",
                  {{{"Name", "Strait"},
                    {"A", {{"Region", "Alpha"}, {"Province", 0}}},
                    {"B", {{"Region", "Beta"}, {"Province", 0}}}}}}};
        // A fraction's id is its position in this list. The player comes first, as id 0, and has
        // no pack.
        t.Fractions = {{"Fractions", {{{"Pack", nullptr}, {"IsPlayer", true}}}},
                       {"VikingPack", "Vikings"}};
        // Adds ids 1 to 68, which makes 69 fractions with the player, so 69 is the first id out of
        // range.
        for (int i = 1; i <= 68; i++) {
            const std::string pack = "Pack " + std::to_string(i);
            t.Fractions["Fractions"].push_back({{"Pack", pack}, {"IsPlayer", false}});
            // Pack i lands at index i - 1, one less than its fraction id. Only "Pack 2" wears b1,
            // so the owners of the two neighbouring regions, 1 and 2, differ in colour.
            t.Skins["Packs"].push_back({{"Name", pack},
                                        {"BodyPackSkin", i == 2 ? "b1" : "b0"},
                                        {"HatPackSkin", "No Hat"},
                                        {"FacePackSkin", "Plain"}});
        }
        // The last pack, at index 68, belongs to no entry of the fraction list and is reached
        // through VikingPack. It is the only pack with the Crown.
        t.Skins["Packs"].push_back({{"Name", "Vikings"},
                                    {"BodyPackSkin", "b0"},
                                    {"HatPackSkin", "Crown"},
                                    {"FacePackSkin", "Plain"}});
        // Both bodies share one flag sprite, so only FractionColor sets them apart.
        t.Skins["Bodes"] = {
            {{"Name", "b0"}, {"Flag", "flag-Zero"}, {"FractionColor", {0.5, 0.2, 0.2, 1}}},
            {{"Name", "b1"}, {"Flag", "flag-Zero"}, {"FractionColor", {0.2, 0.3, 0.7, 1}}}};
        // Index 0 is the bare head, with no sprite to look up; the null is valid there.
        t.Skins["Hats"] = {{{"Name", "No Hat"}, {"Hat", nullptr}},
                           {{"Name", "Crown"}, {"Hat", "hat-crown"}}};
        t.Skins["Faces"] = {{{"Name", "Plain"}, {"Eye", "eyes"}, {"Mouth", "mouth"}}};
        // Holds just the four sprites the skins name, so erasing one leaves a reference open.
        t.Atlas = {{"Sprites", json::object()}};
        for (const char* sprite : {"flag-Zero", "hat-crown", "eyes", "mouth"})
            t.Atlas["Sprites"][sprite] = {{"Rect", {0, 0, 8, 8}}};
        t.Data["battle"] = {
            {"BalanceSave", {{"Levels", {{{"EnemyAgression", 0.2}, {"CanKillPlayer", false}}}}}}};
        // Province 1 of Alpha belongs to fraction 1 and goes to 2. A target of 1 would hand it to
        // its owner, and province 4 is past Alpha's last index, 3.
        t.Data["events"] = {
            {"Revolutions", {{{"ToFraction", 2}, {"PlaceRegion", "Alpha"}, {"PlaceProvince", 1}}}}};
        t.Data["lootboxes"] = {{"Boxes",
                                {{{"Name", "Box"},
                                  {"HatSkins", {"Crown"}},
                                  {"FaceSkins", {"Plain"}},
                                  {"BodySkins", json::array()}}}}};
        t.Data["selection"] = {
            {"CountryList", {{{"Name", "Alpha"}, {"Id", 1}, {"Skin", "b0"}, {"Priority", 0}}}}};
        t.Data["skins"] = {{"NeutralSkin", {{"Body", "b0"}, {"Hat", "No Hat"}, {"Face", "Plain"}}},
                           {"BattleVikingPack", "Vikings"}};
        // Entries 1 and 2 stand at the ids that own the neighbouring regions; the case on
        // colour-blind players makes these two alike.
        t.Data["palette"] = {{"NeighbourDifference", 10},
                             {"SafeNeighbourDifference", 12},
                             {"SafePalette", {nullptr, {0.8, 0.5, 0.1, 1}, {0.1, 0.3, 0.7, 1}}}};
        t.Data["worldmap"] = {{"DecorativeBall", {{"Hat", "No Hat"}, {"Face", "Plain"}}}};
        // Must come last: it records the names and positions set above, and anything changed later
        // counts as a departure from the lock.
        t.Lock = t.LockOfNow();
        return t;
    }

    // Takes the lock from the tree as it stands. A case that changes names or counts to break
    // another rule calls it again, so that the lock agrees with the changed tree.
    json LockOfNow() const {
        json lock = {{"Regions", json::object()}, {"Fractions", json::array()}};
        // Provinces are kept in order with name and position, so renaming, swapping or moving one
        // each shows up against the lock.
        for (const json& region : Map["Regions"])
            for (const json& p : region["Provinces"])
                lock["Regions"][region["Name"].get<std::string>()].push_back(
                    {{"Name", p["Name"]}, {"Position", p["Position"]}});
        // The player's pack is null, so a fixed word takes its place in the list.
        for (const json& f : Fractions["Fractions"])
            lock["Fractions"].push_back(f["IsPlayer"].get<bool>() ? json("Player") : f["Pack"]);
        // Appending creates the folder's array on first use, so a folder without assets gets no
        // key in the lock.
        for (const auto& [folder, assets] : Skins)
            for (const json& a : assets) lock[folder].push_back(a["Name"]);
        return lock;
    }

    // Lays the tree out under the paths the validator reads. Existing files are overwritten but
    // none are deleted.
    void WriteTo(const fs::path& root) const {
        Write(root / "World/map.json", Map);
        Write(root / "World/fractions.json", Fractions);
        Write(root / "index.lock", Lock);
        Write(root / "Textures/atlas.json", Atlas);
        for (const auto& [name, value] : Data)
            Write(root / "Resources/Data" / (name + ".json"), value);
        // Goes by a fixed list of folders and not by the keys of Skins, so each folder gets an
        // index even when it has no assets.
        for (const char* folder : {"Bodes", "Hats", "Faces", "Packs"}) {
            json index = {{"Files", json::array()}};
            // The method is const, so the map's square brackets, which may insert, cannot be used
            // here.
            const auto it = Skins.find(folder);
            const std::vector<json> assets = it == Skins.end() ? std::vector<json>() : it->second;
            for (size_t i = 0; i < assets.size(); i++) {
                // Files are named by position: the asset at index 5 becomes 5.json, which is the
                // name the PackNameTwice case expects.
                const std::string file = std::to_string(i) + ".json";
                index["Files"].push_back(file);
                Write(root / "Resources/Skins" / folder / file, assets[i]);
            }
            Write(root / "Resources/Skins" / folder / "index.json", index);
        }
    }

    // Creates the folders on the way. A null value is written as the word null, so the file of the
    // MapMissing case exists and parses but holds no map.
    static void Write(const fs::path& path, const json& value) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << value.dump(1);
    }
};

class AssetValidatorTest : public ContentFixture {
protected:
    // Write one tree per test: files of a larger tree written earlier would stay in the folder
    // beside those of the next.
    std::vector<AssetFailure> ValidateTree(const ContentTree& tree) {
        tree.WriteTo(root);
        return AssetValidator(root).Validate();
    }
};

TEST(ShippedAssets, PassEveryRule) {
    const auto failures = AssetValidator(ContentFixture::ShippedAssets()).Validate();
    EXPECT_TRUE(failures.empty()) << ContentFixture::Describe(failures);
}

// The breach cases rest on this one: if the unbroken tree failed, a failure found in a broken copy
// would say nothing about the breach.
TEST_F(AssetValidatorTest, SoundTreePasses) {
    const auto failures = ValidateTree(ContentTree::Sound());
    EXPECT_TRUE(failures.empty()) << Describe(failures);
}

// The change is made to the tree in memory, before anything is written; file is relative to the
// content root.
struct BreachCase {
    const char* name;
    std::function<void(ContentTree&)> breakTree;
    const char* file;
    const char* rule;
};

class AssetValidatorBreach : public AssetValidatorTest,
                             public testing::WithParamInterface<BreachCase> {};

// Goes by position, so it still finds the region after a case has renamed it. The reference points
// into the tree and lasts only as long as the region list is not resized.
json& Alpha(ContentTree& t) {
    return t.Map["Regions"][0];
}
json& Beta(ContentTree& t) {
    return t.Map["Regions"][1];
}

// Each case gets its own tree, so a breach cannot leak into another. On a mismatch the message
// lists the failures that did come.
TEST_P(AssetValidatorBreach, FailsWithItsRule) {
    ContentTree tree = ContentTree::Sound();
    GetParam().breakTree(tree);
    const auto failures = ValidateTree(tree);
    EXPECT_TRUE(HasFailure(failures, GetParam().file, GetParam().rule))
        << "wanted " << GetParam().file << " [" << GetParam().rule << "], got:\n"
        << Describe(failures);
}

// Rows that expect index.lock leave the lock as Sound() took it. Rows such as TooFewFractions
// renew it, so the departure from the lock does not mix with the rule they are after.
const BreachCase c_breaches[] = {
    {"RegionNameTwice", [](ContentTree& t) { Beta(t)["Name"] = "Alpha"; }, "World/map.json",
     "unique-region-name"},
    {"ProvinceNameTwice", [](ContentTree& t) { Beta(t)["Provinces"][2]["Name"] = "Alpha 1"; },
     "World/map.json", "unique-province-name"},
    {"PackNameTwice", [](ContentTree& t) { t.Skins["Packs"][5]["Name"] = "Pack 1"; },
     "Resources/Skins/Packs/5.json", "unique-pack-name"},
    {"FractionNameTwice", [](ContentTree& t) { t.Fractions["Fractions"][9]["Pack"] = "Pack 1"; },
     "World/fractions.json", "unique-pack-name"},
    {"ProvinceRenamed", [](ContentTree& t) { Alpha(t)["Provinces"][2]["Name"] = "Alpha Renamed"; },
     "index.lock", "province-index-stable"},
    {"ProvincesSwapped",
     [](ContentTree& t) { std::swap(Alpha(t)["Provinces"][0], Alpha(t)["Provinces"][1]); },
     "index.lock", "province-index-stable"},
    {"ProvinceMoved", [](ContentTree& t) { Alpha(t)["Provinces"][3]["Position"][0] = 9.0; },
     "index.lock", "province-index-stable"},
    {"FractionsReordered",
     [](ContentTree& t) { std::swap(t.Fractions["Fractions"][3], t.Fractions["Fractions"][4]); },
     "index.lock", "order-stable"},
    {"HatRemoved",
     [](ContentTree& t) {
         // Removes the Crown and then its two uses, in the last pack and in the loot box. With no
         // reference left open, the missing name in the lock is the breach.
         t.Skins["Hats"].erase(t.Skins["Hats"].begin() + 1);
         t.Skins["Packs"].back()["HatPackSkin"] = "No Hat";
         t.Data["lootboxes"]["Boxes"][0]["HatSkins"] = json::array();
     },
     "index.lock", "order-stable"},
    {"TooFewFractions",
     [](ContentTree& t) {
         // Leaves 68 fractions, one short of the 69 that pass.
         t.Fractions["Fractions"].erase(60);
         t.Lock = t.LockOfNow();
     },
     "World/fractions.json", "fraction-count"},
    {"SecondPlayer",
     [](ContentTree& t) {
         // Fraction 5 becomes a second player beside id 0; the new lock records the player's word
         // for both.
         t.Fractions["Fractions"][5]["IsPlayer"] = true;
         t.Lock = t.LockOfNow();
     },
     "World/fractions.json", "player-fraction"},
    {"ZombieOwnsLand", [](ContentTree& t) { Beta(t)["Provinces"][1]["Fraction"] = 67; },
     "World/map.json", "zombie-fraction"},
    {"NeighboursOneWay", [](ContentTree& t) { Beta(t)["NeiborRegions"] = json::array(); },
     "World/map.json", "neighbours-symmetric"},
    {"NeighbourUnknown", [](ContentTree& t) { Alpha(t)["NeiborRegions"].push_back("Gamma"); },
     "World/map.json", "reference-resolves"},
    {"NeighbourhoodTooSmall",
     [](ContentTree& t) {
         // Drops the last province, so the others keep their indices and the link to Beta's
         // province 0 still resolves. Four and two make six.
         Beta(t)["Provinces"].erase(2);
         t.Lock = t.LockOfNow();
     },
     "World/map.json", "neighbourhood-size"},
    {"OwnerOutOfRange", [](ContentTree& t) { Alpha(t)["Provinces"][0]["Fraction"] = 69; },
     "World/map.json", "owner-id"},
    {"OwnerBelowNeutral", [](ContentTree& t) { Alpha(t)["Provinces"][0]["Fraction"] = -2; },
     "World/map.json", "owner-id"},
    {"TrianglesOutsideOutline",
     [](ContentTree& t) { Alpha(t)["Provinces"][0]["Triangles"][1] = 7; }, "World/map.json",
     "province-shape"},
    {"LinkToMissingProvince", [](ContentTree& t) { t.Map["RegionLinks"][0]["B"]["Province"] = 3; },
     "World/map.json", "reference-resolves"},
    {"FractionPackMissing",
     [](ContentTree& t) {
         // The new lock holds the unknown name too, so it agrees with the list and the missing
         // pack is what remains.
         t.Fractions["Fractions"][7]["Pack"] = "Nowhere";
         t.Lock = t.LockOfNow();
     },
     "World/fractions.json", "reference-resolves"},
    {"VikingPackMissing", [](ContentTree& t) { t.Fractions["VikingPack"] = "Nobody"; },
     "World/fractions.json", "reference-resolves"},
    {"PackHatMissing", [](ContentTree& t) { t.Skins["Packs"][0]["HatPackSkin"] = "Fedora"; },
     "Resources/Skins/Packs/index.json", "reference-resolves"},
    {"FlagSpriteMissing", [](ContentTree& t) { t.Atlas["Sprites"].erase("flag-Zero"); },
     "Resources/Skins/Bodes/index.json", "reference-resolves"},
    {"LootBoxFaceMissing",
     [](ContentTree& t) { t.Data["lootboxes"]["Boxes"][0]["FaceSkins"].push_back("Grumpy"); },
     "Resources/Data/lootboxes.json", "reference-resolves"},
    {"NeutralSkinMissing", [](ContentTree& t) { t.Data["skins"]["NeutralSkin"]["Body"] = "b9"; },
     "Resources/Data/skins.json", "reference-resolves"},
    {"NoHatZero",
     [](ContentTree& t) {
         // Nothing is left at index 0. The packs still name "No Hat", but the failure wanted here
         // is the one on the hats' index.
         t.Skins["Hats"].clear();
         t.Lock = t.LockOfNow();
     },
     "Resources/Skins/Hats/index.json", "hat-zero"},
    {"NoFaceZero",
     [](ContentTree& t) {
         // The same for the faces, whose index 0 must exist as well.
         t.Skins["Faces"].clear();
         t.Lock = t.LockOfNow();
     },
     "Resources/Skins/Faces/index.json", "face-zero"},
    {"BalanceEmpty",
     [](ContentTree& t) { t.Data["battle"]["BalanceSave"]["Levels"] = json::array(); },
     "Resources/Data/battle.json", "balance-not-empty"},
    {"CountryFlagUnknown",
     [](ContentTree& t) { t.Data["selection"]["CountryList"][0]["Skin"] = "b7"; },
     "Resources/Data/selection.json", "country-list-flag"},
    {"RevolutionToItsOwner",
     [](ContentTree& t) { t.Data["events"]["Revolutions"][0]["ToFraction"] = 1; },
     "Resources/Data/events.json", "revolution-valid"},
    {"RevolutionOutsideRegion",
     [](ContentTree& t) { t.Data["events"]["Revolutions"][0]["PlaceProvince"] = 4; },
     "Resources/Data/events.json", "reference-resolves"},
    {"LootBoxNameTwice",
     [](ContentTree& t) {
         // An exact copy, so everything the second box refers to still resolves and only its name
         // clashes.
         t.Data["lootboxes"]["Boxes"].push_back(t.Data["lootboxes"]["Boxes"][0]);
     },
     "Resources/Data/lootboxes.json", "unique-lootbox-name"},
    {"MapMissing", [](ContentTree& t) { t.Map = nullptr; }, "World/map.json", "file-readable"},
    {"NeighbourFlagsAlike", [](ContentTree& t) { t.Skins["Packs"][1]["BodyPackSkin"] = "b0"; },
     "Resources/Skins/Bodes/", "neighbour-colours"},
    {"SafeNeighboursAlikeToDeuteranopes",
     [](ContentTree& t) {
         // The two colours share the same blue and differ in red and green, the difference people
         // with deuteranopia see poorly.
         t.Data["palette"]["SafePalette"][1] = {0.8, 0.3, 0.2, 1};
         t.Data["palette"]["SafePalette"][2] = {0.55, 0.5, 0.2, 1};
     },
     "Resources/Data/palette.json", "safe-palette-colours"},
};

// Each row becomes a test of its own, named after the row, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, AssetValidatorBreach, testing::ValuesIn(c_breaches),
                         [](const testing::TestParamInfo<BreachCase>& info) {
                             return std::string(info.param.name);
                         });

// Covers text that does not parse at all, which the breach table cannot produce because its trees
// are always written as valid JSON.
TEST_F(AssetValidatorTest, DamagedJsonIsReportedNotThrown) {
    ContentTree::Sound().WriteTo(root);
    // Replaces the sound file with one that ends inside an open array. The stream closes with the
    // statement, before the validator reads.
    std::ofstream(root / "World/fractions.json") << "{ \"Fractions\": [";
    const auto failures = AssetValidator(root).Validate();
    EXPECT_TRUE(HasFailure(failures, "World/fractions.json", "file-readable"))
        << Describe(failures);
}

}  // namespace
