// The load check: the shipped assets load with the game's readers; a copy of them with one file
// broken fails with the rule and the file that say what the game would trip over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "ContentFixture.h"
#include "content/AssetLoadCheck.h"
#include "platform/core/Log.h"

namespace {
namespace fs = std::filesystem;
using json = nlohmann::json;

// json::parse throws on a missing or damaged file, so a case whose target cannot be read stops
// with an exception instead of going on with empty data.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// The temporary stream closes at the end of the statement, so the text is on disk before the check
// opens the file.
void WriteJson(const fs::path& file, const json& value) {
    std::ofstream(file) << value.dump(1);
}

// Reads, changes and rewrites the whole file, so it suits damage that leaves valid JSON behind.
// Cases that need broken syntax write raw text instead.
void Edit(const fs::path& file, const std::function<void(json&)>& change) {
    json value = ReadJson(file);
    change(value);
    WriteJson(file, value);
}

// The first clip of the index, as a file of the copy.
fs::path FirstSound(const fs::path& root) {
    // The index is read anew on each call, so it must still parse and hold at least one clip.
    // Cases that damage the index itself therefore name their file outright.
    return root / "Audio" /
           ReadJson(root / "Audio/index.json")["Clips"][0]["File"].get<std::string>();
}

// One way to damage the copy and the failure it must lead to. Paths are relative to the root of
// the copy, with forward slashes.
struct BreakCase {
    const char* name;
    std::function<void(const fs::path& root)> breakIt;
    const char* file;  // the failure's file; empty: the first clip's
    const char* rule;
};

// The fixture is built anew for each case, so the damage of one row never reaches the next.
class AssetLoadBreak : public ContentFixture, public testing::WithParamInterface<BreakCase> {
protected:
    AssetLoadBreak() {
        // The echo switch belongs to the whole process, not to the fixture, so the destructor has
        // to turn it back on for the tests that follow.
        Log::SetEcho(false);
        // Without an overwrite option the copy throws if a file is already there, so the root must
        // not hold assets yet.
        fs::copy(ShippedAssets(), root, fs::copy_options::recursive);
    }
    ~AssetLoadBreak() override { Log::SetEcho(true); }
};

// The names become part of the test names: keep them unique and made of letters, digits and
// underscores.
const BreakCase c_breaks[] = {
    {"atlas_image_missing", [](const fs::path& r) { fs::remove(r / "Textures/atlas.png"); },
     "Textures/atlas.png", "image-readable"},
    {"atlas_image_garbage",
     [](const fs::path& r) { std::ofstream(r / "Textures/atlas.png") << "not a picture"; },
     "Textures/atlas.png", "image-readable"},
    {"atlas_image_cut_short",
     [](const fs::path& r) {
         // The start of the file stays intact, so this case needs a reader that goes through the
         // picture's data and not just its beginning.
         fs::resize_file(r / "Textures/atlas.png", fs::file_size(r / "Textures/atlas.png") / 2);
     },
     "Textures/atlas.png", "image-readable"},
    {"atlas_image_of_another_size",
     [](const fs::path& r) {
         // The JSON is edited, but the failure is expected under the picture, whose real width no
         // longer matches.
         Edit(r / "Textures/atlas.json", [](json& a) { a["Width"] = a["Width"].get<int>() / 2; });
     },
     "Textures/atlas.png", "atlas-size"},
    {"atlas_rect_outside_the_image",
     [](const fs::path& r) {
         // JSON objects are sorted by key, so this is the first sprite by name. The number stays a
         // valid int, so the atlas still reads and only the bounds are wrong.
         Edit(r / "Textures/atlas.json",
              [](json& a) { a["Sprites"].begin().value()["Rect"][0] = a["Width"].get<int>() - 1; });
     },
     "Textures/atlas.json", "rect-inside-image"},
    {"atlas_rect_of_the_wrong_type",
     [](const fs::path& r) {
         // Text in place of the four numbers fails while reading, before any bounds can be
         // compared, hence a different rule from the case above.
         Edit(r / "Textures/atlas.json",
              [](json& a) { a["Sprites"].begin().value()["Rect"] = "everywhere"; });
     },
     "Textures/atlas.json", "atlas-readable"},
    {"audio_index_missing", [](const fs::path& r) { fs::remove(r / "Audio/index.json"); },
     "Audio/index.json", "audio-index-readable"},
    {"sound_cut_short",
     [](const fs::path& r) { fs::resize_file(FirstSound(r), fs::file_size(FirstSound(r)) - 100); },
     "", "sound-readable"},
    {"sound_with_a_false_size",
     [](const fs::path& r) {
         // Opening for both reading and writing keeps the contents; a plain output stream would
         // empty the file first.
         std::fstream wav(FirstSound(r), std::ios::binary | std::ios::in | std::ios::out);
         // In a RIFF file the four bytes at offset 4 hold the size of what follows, lowest byte
         // first. They now say 16 while the file keeps its real length.
         wav.seekp(4);
         // The length is passed because the text holds zero bytes, at which a plain string write
         // would stop.
         wav.write("\x10\x00\x00\x00", 4);
     },
     "", "sound-readable"},
    {"sound_shorter_than_its_index",
     [](const fs::path& r) {
         Edit(r / "Audio/index.json", [](json& index) {
             // The sound is untouched and the index asks for 1000 samples more than before, yet
             // the failure is expected under the sound's file.
             index["Clips"][0]["Samples"] = index["Clips"][0]["Samples"].get<int>() + 1000;
         });
     },
     "", "sound-length"},
    {"battle_value_of_the_wrong_type",
     [](const fs::path& r) {
         Edit(r / "Resources/Data/battle.json", [](json& b) { b["UnitSpeed"] = "fast"; });
     },
     "Resources/Data/battle.json", "loads"},
    {"balance_row_of_the_wrong_type",
     [](const fs::path& r) {
         // The wrong value sits in one row of a nested table, and the whole file must still be
         // refused.
         Edit(r / "Resources/Data/battle.json",
              [](json& b) { b["BalanceSave"]["Levels"][0]["EnemyReaction"] = "slow"; });
     },
     "Resources/Data/battle.json", "loads"},
    {"ads_settings_garbage",
     [](const fs::path& r) { std::ofstream(r / "Resources/Data/ads-settings.json") << "{ads"; },
     "Resources/Data/ads-settings.json", "loads"},
    {"ads_unit_of_the_wrong_shape",
     [](const fs::path& r) {
         // This is valid JSON with a string where the reader wants another shape, unlike the case
         // above, which does not parse.
         Edit(r / "Resources/Data/ads-settings.json", [](json& a) { a["BannerUnitId"] = "x"; });
     },
     "Resources/Data/ads-settings.json", "loads"},
    {"economy_garbage",
     [](const fs::path& r) { std::ofstream(r / "Resources/Data/economy.json") << "]["; },
     "Resources/Data/economy.json", "loads"},
    {"zombie_logic_the_ai_turn_names_is_missing",
     [](const fs::path& r) {
         // Every type stays right here; what breaks is a name used elsewhere. Erasing an absent
         // key does nothing, so the case relies on the shipped data having this entry.
         Edit(r / "Resources/Data/zombies.json", [](json& z) { z["Logics"].erase("Zombie68"); });
     },
     "Resources/Data/zombies.json", "loads"},
    // Whole numbers of the designer data: a fraction or a number past the int range is damage,
    // never converted.
    {"atlas_width_past_int",
     [](const fs::path& r) {
         // Converting a double this large to int is undefined behaviour in C++, so the range has
         // to be tested before the conversion.
         Edit(r / "Textures/atlas.json", [](json& a) { a["Width"] = 1e300; });
     },
     "Textures/atlas.json", "atlas-readable"},
    {"sound_length_not_whole",
     [](const fs::path& r) {
         // A plain conversion would quietly turn 2.5 into 2. The index itself is at fault, so it
         // is the file named, not the clip.
         Edit(r / "Audio/index.json", [](json& index) { index["Clips"][0]["Samples"] = 2.5; });
     },
     "Audio/index.json", "audio-index-readable"},
    {"battle_count_not_whole",
     [](const fs::path& r) {
         Edit(r / "Resources/Data/battle.json", [](json& b) { b["ArrowCount"] = 2.5; });
     },
     "Resources/Data/battle.json", "loads"},
    {"balance_row_count_past_int",
     [](const fs::path& r) {
         // The negative side of the range, inside a nested row.
         Edit(r / "Resources/Data/battle.json",
              [](json& b) { b["BalanceSave"]["Levels"][0]["EnemyCount"] = -1e300; });
     },
     "Resources/Data/battle.json", "loads"},
    {"map_level_past_int",
     [](const fs::path& r) {
         // A whole number, so only the range is wrong: 3000000000 is above the int limit of
         // 2147483647.
         Edit(r / "Resources/Data/worldmap.json",
              [](json& w) { w["PlayerMarkerFromLevel"] = 3e9; });
     },
     "Resources/Data/worldmap.json", "loads"},
    {"country_id_past_int",
     [](const fs::path& r) {
         // Too large even for a signed 64-bit integer, so reading through a wider type first would
         // not help.
         Edit(r / "Resources/Data/selection.json",
              [](json& s) { s["CountryList"][0]["Id"] = 1e19; });
     },
     "Resources/Data/selection.json", "loads"},
    {"economy_multiplier_not_whole",
     [](const fs::path& r) {
         Edit(r / "Resources/Data/economy.json", [](json& e) { e["WinMultipliers"][0] = 1.5; });
     },
     "Resources/Data/economy.json", "loads"},
    {"chest_time_past_int",
     [](const fs::path& r) {
         Edit(r / "Resources/Data/lootboxes.json",
              [](json& l) { l["Boxes"][0]["OpenTime"]["Hours"] = 1e300; });
     },
     "Resources/Data/lootboxes.json", "loads"},
    {"shelf_capacity_of_the_wrong_type",
     [](const fs::path& r) {
         // The JSON library converts true to 1 when asked for an int, so the type has to be
         // checked before the value is taken.
         Edit(r / "Resources/Data/lootboxes.json", [](json& l) { l["ShelfCapacity"] = true; });
     },
     "Resources/Data/lootboxes.json", "loads"},
    {"event_cost_not_whole",
     [](const fs::path& r) {
         Edit(r / "Resources/Data/events.json",
              [](json& e) { e["MoneyCrisisEvent"]["Cost"] = 2.5; });
     },
     "Resources/Data/events.json", "loads"},
    {"zombie_defence_cost_past_int",
     [](const fs::path& r) {
         Edit(r / "Resources/Data/zombies.json",
              [](json& z) { z["ZombieDefenceUpgrade"]["Cost"] = 1e300; });
     },
     "Resources/Data/zombies.json", "loads"},
    {"shell_money_past_int",
     [](const fs::path& r) {
         // Exactly one past the largest int, which pins the upper bound itself.
         Edit(r / "Resources/Data/shell.json", [](json& s) { s["CheatMoney"] = 2147483648.0; });
     },
     "Resources/Data/shell.json", "loads"},
};
}  // namespace

// The counterpart of the break cases: they prove something only while the undamaged assets give no
// failures. It reads the shipped folder in place and so switches the echo itself.
TEST(ShippedAssetsLoad, WithEveryReaderOfTheGame) {
    Log::SetEcho(false);
    const auto failures = AssetLoadCheck(ContentFixture::ShippedAssets()).Check();
    Log::SetEcho(true);
    EXPECT_TRUE(failures.empty()) << ContentFixture::Describe(failures);
}

TEST_P(AssetLoadBreak, FailsWithItsRuleAndFile) {
    GetParam().breakIt(root);
    // An empty name is recognised by its first character being the terminator. The clip is looked
    // up after the damage, so rows with an empty name must leave the index readable.
    const std::string file =
        *GetParam().file ? GetParam().file : "Audio/" + FirstSound(root).filename().string();
    const auto failures = AssetLoadCheck(root).Check();
    EXPECT_TRUE(HasFailure(failures, file, GetParam().rule)) << Describe(failures);
}

INSTANTIATE_TEST_SUITE_P(Cases, AssetLoadBreak, testing::ValuesIn(c_breaks),
                         [](const auto& info) { return std::string(info.param.name); });
