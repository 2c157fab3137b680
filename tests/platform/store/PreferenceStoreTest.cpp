// The preference store: each type round-trips with its default, a key holds one type, and
// changes reach the disk when saved.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TempFolder.h"

namespace {
// One value type of the store, given as callbacks so that a single test body can run for every
// getter and setter pair. The readers take the store as const, so checking a value cannot change
// it.
struct PrefCase {
    const char* name;
    std::function<void(PreferenceStore&, const std::string&)> set;
    std::function<bool(const PreferenceStore&, const std::string&)> readsSet;
    std::function<bool(const PreferenceStore&, const std::string&)> readsDefault;
};

// Each written value differs from the default its readers pass, so a getter that merely fell back
// to the default would fail readsSet. The float is compared exactly: 0.3f has to come back from
// the file's text as the same float.
const PrefCase kPrefTypes[] = {
    {"Int", [](auto& p, auto& k) { p.SetInt(k, -42); },
     [](auto& p, auto& k) { return p.GetInt(k, 100) == -42; },
     [](auto& p, auto& k) { return p.GetInt(k, 100) == 100; }},
    {"Float", [](auto& p, auto& k) { p.SetFloat(k, 0.3f); },
     [](auto& p, auto& k) { return p.GetFloat(k, 1) == 0.3f; },
     [](auto& p, auto& k) { return p.GetFloat(k, 1) == 1; }},
    {"String", [](auto& p, auto& k) { p.SetString(k, "10/05/2024 08:00:00"); },
     [](auto& p, auto& k) { return p.GetString(k, "now") == "10/05/2024 08:00:00"; },
     [](auto& p, auto& k) { return p.GetString(k, "now") == "now"; }},
};

class PreferenceTypes : public testing::TestWithParam<PrefCase> {
protected:
    TempFolder folder;
};
}  // namespace

TEST_P(PreferenceTypes, RoundTripsWithItsDefaultAndHoldsOneType) {
    const auto& c = GetParam();
    const auto file = folder / PreferenceStore::DefaultFileName;
    {
        PreferenceStore prefs(file);
        EXPECT_TRUE(c.readsDefault(prefs, "key"));
        EXPECT_FALSE(prefs.HasKey("key"));
        c.set(prefs, "key");
        EXPECT_TRUE(c.readsSet(prefs, "key"));
        EXPECT_TRUE(prefs.HasKey("key"));
        // Each pass overwrites "other" with a different type, and the getter under test must then
        // give its default instead of converting. Comparing the names as pointers works here
        // because the parameter is a copy of an element of this array and shares its literal.
        for (const auto& other : kPrefTypes) {
            if (other.name == c.name) continue;
            other.set(prefs, "other");
            EXPECT_TRUE(c.readsDefault(prefs, "other")) << "written as " << other.name;
        }
        prefs.Save();
    }
    PreferenceStore reopened(file);
    EXPECT_TRUE(c.readsSet(reopened, "key"));
    reopened.DeleteKey("key");
    EXPECT_TRUE(c.readsDefault(reopened, "key"));
}

INSTANTIATE_TEST_SUITE_P(Types, PreferenceTypes, testing::ValuesIn(kPrefTypes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceStore, IsDirtyUntilSavedAndOnlyWhenSomethingChanged) {
    TempFolder folder;
    const auto file = folder / "preferences.json";
    PreferenceStore prefs(file);
    EXPECT_FALSE(prefs.IsDirty());
    prefs.SetInt("Music", 1);
    EXPECT_TRUE(prefs.IsDirty());
    // A second store on the same file sees only what is on disk, so it tells a pending change from
    // a saved one.
    EXPECT_FALSE(PreferenceStore(file).HasKey("Music")) << "not on disk before Save";
    prefs.Save();
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(PreferenceStore(file).GetInt("Music"), 1);

    prefs.SetInt("Music", 1);
    prefs.DeleteKey("absent");
    EXPECT_FALSE(prefs.IsDirty()) << "same value, nothing deleted";
}

// A frame that changes a value and puts it back (a battle's counters, a setting flipped twice)
// leaves the file alone: no write, so no copy of the old file kept beside it either.
TEST(PreferenceStore, ValueSetBackBeforeTheSaveWritesNothing) {
    TempFolder folder;
    const auto file = folder / "preferences.json";
    PreferenceStore prefs(file);
    prefs.SetInt("Money", 100);
    prefs.Save();
    prefs.SetInt("Money", 200);
    prefs.SetInt("Money", 100);
    // The value is again the 100 last written, so Save succeeds without touching the file. The
    // first save had no older file to keep, so a backup could only come from a second write.
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.bak")) << "written again";
    prefs.SetInt("Money", 300);
    prefs.Save();
    EXPECT_EQ(PreferenceStore(file).GetInt("Money"), 300);
}

TEST(PreferenceStore, DeleteAllClearsEveryKeyOnDisk) {
    TempFolder folder;
    const auto file = folder / "preferences.json";
    {
        PreferenceStore prefs(file);
        prefs.SetInt("Money", 100);
        prefs.SetString("LAST_TIME_USE_daily", "x");
        prefs.Save();
        // The keys are already on disk, so the deletion has to count as a change of its own, or
        // closing the store would leave them there.
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("Money"));
    }  // closing the store saves it
    EXPECT_TRUE(PreferenceStore(file).ToJson().empty());
}

TEST(PreferenceStore, DumpsPlainValues) {
    TempFolder folder;
    PreferenceStore prefs(folder / "preferences.json");
    prefs.SetInt("Level", 3);
    prefs.SetFloat("Volume", 0.5f);
    prefs.SetString("Name", "x");
    // 0.5 is exact both as float and as double, so the comparison needs no tolerance.
    EXPECT_EQ(prefs.ToJson(), nlohmann::json({{"Level", 3}, {"Volume", 0.5}, {"Name", "x"}}));
}
