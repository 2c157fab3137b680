// Data assets load in their folder's stored order, once; gaps in that order are refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/store/TempFolder.h"

namespace {
// Only the key the tests read back. The typed LoadAll turns a whole file into this struct through
// from_json below.
struct Hat {
    std::string Name;
};
// nlohmann finds this by argument-dependent lookup, so it has to sit in the same namespace as Hat.
// at() throws when "Name" is absent, so a hat without a name is not read as an empty one.
void from_json(const nlohmann::json& j, Hat& hat) {
    j.at("Name").get_to(hat.Name);
}
}  // namespace

class ResourcesTest : public testing::Test {
protected:
    // Root, log and echo are process-wide, so a test would otherwise see what the one before it
    // left. The folder exists before a test writes its first hat.
    ResourcesTest() {
        std::filesystem::create_directories(Hats());
        Resources::SetRoot(root.Path());
        Log::Clear();
        Log::SetEcho(false);
    }
    // This body runs before the member root is destroyed, so Resources stops pointing at the
    // temporary folder while that object still exists.
    ~ResourcesTest() override {
        Resources::SetRoot("assets");
        Log::SetEcho(true);
    }

    std::filesystem::path Hats() const { return root / "Resources" / "Skins" / "Hats"; }
    // The name is pasted into the JSON unescaped: a quote or backslash in it would break the
    // document.
    void WriteHat(const std::string& file, const std::string& name) {
        TempFolder::Write(Hats() / file, R"({"Name": ")" + name + R"("})");
    }
    // Takes raw JSON rather than a list of names, so a test can also write a "Files" value of the
    // wrong shape.
    void WriteIndex(const std::string& filesJson) {
        TempFolder::Write(Hats() / "index.json",
                          R"({"_doc": "load order", "Files": )" + filesJson + "}");
    }
    static std::vector<std::string> Names(const std::vector<Hat>& hats) {
        std::vector<std::string> names;
        for (const Hat& hat : hats) names.push_back(hat.Name);
        return names;
    }

    TempFolder root;
};

TEST_F(ResourcesTest, IndexOrderHoldsAndAppendingKeepsEveryEarlierPosition) {
    WriteHat("crown.json", "Crown");
    WriteHat("cap.json", "Cap");
    WriteIndex(R"(["crown.json", "cap.json"])");
    // The trailing slash is deliberate. The next call leaves it out and must still get this cached
    // pair; a separate cache entry would read the new index and return three.
    EXPECT_EQ(Names(Resources::LoadAll<Hat>("Skins/Hats/")),
              (std::vector<std::string>{"Crown", "Cap"}));

    WriteHat("beret.json", "Beret");  // sorts first by name, but is appended to the index
    WriteIndex(R"(["crown.json", "cap.json", "beret.json"])");
    // Loaded once per process: the new file shows only after the cache is dropped.
    EXPECT_EQ(Resources::LoadAll("Skins/Hats").size(), 2u);
    Resources::ClearCache();
    const auto& assets = Resources::LoadAll("Skins/Hats");
    ASSERT_EQ(assets.size(), 3u);
    // An asset's name is its file name without the extension.
    EXPECT_EQ(assets[0].name, "crown");
    EXPECT_EQ(assets[2].name, "beret");
}

TEST_F(ResourcesTest, WithoutAnIndexFilesLoadByName) {
    // Written in reverse, so neither creation order nor luck gives A before B. The text file
    // beside them must not become a third hat.
    WriteHat("b.json", "B");
    WriteHat("a.json", "A");
    TempFolder::Write(Hats() / "notes.txt", "not an asset");
    EXPECT_EQ(Names(Resources::LoadAll<Hat>("Skins/Hats")), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ResourcesTest, AFileMissingFromTheIndexIsAnErrorAndAnUnlistedOneAWarning) {
    WriteHat("crown.json", "Crown");
    WriteHat("stray.json", "Stray");
    WriteIndex(R"(["crown.json", "cap.json"])");
    EXPECT_THROW(Resources::LoadAll("Skins/Hats"), GameError);
    // No ClearCache here: the load that threw must leave nothing behind, or the corrected index
    // would not be read.
    WriteIndex(R"(["crown.json"])");
    EXPECT_EQ(Resources::LoadAll("Skins/Hats").size(), 1u);
    EXPECT_TRUE(Log::Contains("stray.json", LogLevel::Warning));
}

TEST_F(ResourcesTest, BadIndexEntriesAndDocumentsAreRefused) {
    // In turn: a path leading out of the folder, the same file listed twice, and a bare string
    // where a list belongs.
    for (const char* files :
         {R"(["../../secret.json"])", R"(["a.json", "a.json"])", R"("a.json")"}) {
        // The listed file exists, so the duplicate and the bare string cannot fail merely because
        // a.json is missing.
        WriteHat("a.json", "A");
        WriteIndex(files);
        Resources::ClearCache();
        EXPECT_THROW(Resources::LoadAll("Skins/Hats"), GameError) << files;
    }
    // Malformed JSON must reach the caller as GameError, not as the parser's own exception type. A
    // folder that does not exist is refused the same way.
    TempFolder::Write(Hats() / "index.json", "{ broken");
    Resources::ClearCache();
    EXPECT_THROW(Resources::LoadAll("Skins/Hats"), GameError);
    EXPECT_THROW(Resources::LoadAll("Skins/Nothing"), GameError);
}

TEST(TextureAtlas, MakesSpritesByNameAndNamesAMissingOneClearly) {
    const TextureAtlas atlas = TextureAtlas::Parse(R"({
        "Image": "atlas.png", "Width": 256, "Height": 256,
        "Sprites": {
            "hat-crown": {"Rect": [2, 4, 96, 48], "Frame": "ball", "Size": [2, 1], "Offset": [0, 1]},
            "ui-lock": {"Rect": [100, 4, 48, 56], "Frame": "ui", "Size": [48, 56], "Offset": [0, 0]}
        }})",
                                                   "test atlas");
    const SpritePtr crown = atlas.Get("hat-crown");
    EXPECT_EQ(crown->TextureRect(), (Rect{2, 4, 96, 48}));
    EXPECT_EQ(crown->Size(), (Vector2{2, 1}));
    // Rect is x, y, width, height. The offset puts the centre at (0, 1), so the left edge is 0 -
    // 2/2 = -1 and the lower one 1 - 1/2 = 0.5.
    EXPECT_EQ(crown->Bounds(), (Rect{-1, 0.5f, 2, 1}));  // drawn one radius above the centre
    // In the "ui" frame sizes are given in hundredths of a unit: 48 by 56 becomes 0.48 by 0.56,
    // while the "ball" size above is taken as it is.
    EXPECT_EQ(atlas.Get("ui-lock")->Size(), (Vector2{0.48f, 0.56f}));
    EXPECT_EQ(atlas.Get("hat-crown"), crown);  // one sprite per name
    EXPECT_EQ(atlas.Find("hat-none"), nullptr);
    // Caught by hand because the exact text matters: it has to name both the sprite and the label
    // given to Parse.
    try {
        atlas.Get("hat-none");
        FAIL() << "a missing sprite must not pass";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "No sprite \"hat-none\" in atlas test atlas");
    }
}

TEST(TextureAtlas, AnAtlasNestedTooDeepIsRefusedAsUnreadable) {
    // The brackets balance, so this is well-formed JSON. Code that recursed once per level could
    // run out of stack on 100,000 of them.
    const std::string deep = R"({"Image": "atlas.png", "Sprites": {}, "Extra": )" +
                             std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_THROW(TextureAtlas::Parse(deep, "deep atlas"), GameError);
}

TEST_F(ResourcesTest, TheGamesOwnAtlasAndSkinFoldersLoad) {
    // Climbs from tests/platform/assets to the top of the source tree, so the sources must still
    // be where they were compiled.
    const auto assets = std::filesystem::path(__FILE__).parent_path() / "../../../assets";
    Resources::SetRoot(assets);
    const TextureAtlas& atlas = Resources::Atlas();
    EXPECT_TRUE(atlas.Has("ui-arrow-strip"));
    EXPECT_TRUE(std::filesystem::exists(atlas.ImagePath()));
    EXPECT_GT(Resources::LoadAll("Skins/Hats/").size(), 1u);
    // Pins position 0, which must stay the bare-headed entry whatever is appended to the index.
    EXPECT_EQ(Resources::LoadAll("Skins/Hats/")[0].Json().at("Name"), "No Hat");
}
