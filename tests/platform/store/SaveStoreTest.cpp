// The save store: every type round-trips with its default, directly and through the cached copy;
// the cached copy and direct writes form one view; batches coalesce writes.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SaveStoreRecords.h"
#include "platform/store/TempFolder.h"

namespace {
// Shaped like the world map's per-region record.
struct RegionRecord {
    // Each pair becomes a two-element JSON array, so {{2, 5}} is stored as [[2,5]].
    std::vector<std::pair<int, int>> changes;
    std::vector<int> power;
    bool dirty = false;
    bool operator==(const RegionRecord&) const = default;
};
// nlohmann::json finds this pair of functions by argument-dependent lookup, so they must stay in
// the same namespace as RegionRecord.
void to_json(nlohmann::json& j, const RegionRecord& r) {
    j = {{"changes", r.changes}, {"power", r.power}, {"dirty", r.dirty}};
}
void from_json(const nlohmann::json& j, RegionRecord& r) {
    j.at("changes").get_to(r.changes);
    j.at("power").get_to(r.power);
    j.at("dirty").get_to(r.dirty);
}

// Not the zero time of a default-constructed DateTime, so a load that ignored its default would be
// noticed.
const DateTime kDefaultTime = DateTime::FromUnixSeconds(946684800);

// One type of the store as callbacks. They take the settings as an argument so that the same case
// runs against the file and against the cached copy.
struct TypeCase {
    const char* name;
    std::function<void(SaveStore&, const std::string&, SaveSettings)> save;
    // Whether the key reads back as the value `save` wrote, and whether it reads as the default.
    std::function<bool(SaveStore&, const std::string&, SaveSettings)> readsSaved;
    std::function<bool(SaveStore&, const std::string&, SaveSettings)> readsDefault;
};

// The saved values sit where a conversion is likely to go wrong: both ends of the 32-bit range, a
// float with no exact binary form, and text with non-ASCII letters, quotes and a line break that
// needs escaping. Each also differs from the default its readers pass, so falling back cannot look
// like success.
const TypeCase kTypes[] = {
    {"Bool", [](SaveStore& s, auto& k, auto o) { s.SaveBool(k, true, o); },
     [](SaveStore& s, auto& k, auto o) { return s.LoadBool(k, false, o) == true; },
     [](SaveStore& s, auto& k, auto o) { return s.LoadBool(k, false, o) == false; }},
    {"Int", [](SaveStore& s, auto& k, auto o) { s.SaveInt(k, INT32_MIN, o); },
     [](SaveStore& s, auto& k, auto o) { return s.LoadInt(k, 7, o) == INT32_MIN; },
     [](SaveStore& s, auto& k, auto o) { return s.LoadInt(k, 7, o) == 7; }},
    {"Float", [](SaveStore& s, auto& k, auto o) { s.SaveFloat(k, 0.1f, o); },
     [](SaveStore& s, auto& k, auto o) { return s.LoadFloat(k, 1, o) == 0.1f; },
     [](SaveStore& s, auto& k, auto o) { return s.LoadFloat(k, 1, o) == 1; }},
    {"String", [](SaveStore& s, auto& k, auto o) { s.SaveString(k, "Ünï \"q\"\n", o); },
     [](SaveStore& s, auto& k, auto o) { return s.LoadString(k, "d", o) == "Ünï \"q\"\n"; },
     [](SaveStore& s, auto& k, auto o) { return s.LoadString(k, "d", o) == "d"; }},
    {"DateTime",
     [](SaveStore& s, auto& k, auto o) {
         s.SaveDateTime(k, DateTime::FromUnixSeconds(1700000001), o);
     },
     [](SaveStore& s, auto& k, auto o) {
         return s.LoadDateTime(k, kDefaultTime, o) == DateTime::FromUnixSeconds(1700000001);
     },
     [](SaveStore& s, auto& k, auto o) {
         return s.LoadDateTime(k, kDefaultTime, o) == kDefaultTime;
     }},
    {"IntList",
     [](SaveStore& s, auto& k, auto o) {
         s.SaveIntList(k, {3, -1, INT32_MAX}, o);
     },
     [](SaveStore& s, auto& k, auto o) {
         return s.LoadIntList(k, {0}, o) == std::vector<int32_t>{3, -1, INT32_MAX};
     },
     [](SaveStore& s, auto& k, auto o) {
         return s.LoadIntList(k, {0}, o) == std::vector<int32_t>{0};
     }},
    {"Vector3List",
     [](SaveStore& s, auto& k, auto o) {
         s.SaveVector3List(k, {{1.5f, -2, 0.25f}, {}}, o);
     },
     [](SaveStore& s, auto& k, auto o) {
         return s.LoadVector3List(k, {}, o) == std::vector<Vector3>{{1.5f, -2, 0.25f}, {}};
     },
     [](SaveStore& s, auto& k, auto o) { return s.LoadVector3List(k, {}, o).empty(); }},
    {"Record",
     [](SaveStore& s, auto& k, auto o) {
         SaveRecord(s, k, RegionRecord{{{2, 5}}, {1, 0}, true}, o);
     },
     [](SaveStore& s, auto& k, auto o) {
         return LoadRecord(s, k, RegionRecord{}, o) == RegionRecord{{{2, 5}}, {1, 0}, true};
     },
     [](SaveStore& s, auto& k, auto o) {
         return LoadRecord(s, k, RegionRecord{}, o) == RegionRecord{};
     }},
};

// Writes the key as some type other than the case's own.
void SaveAsOtherType(SaveStore& store, const std::string& key, const TypeCase& c,
                     SaveSettings settings) {
    // A string is a foreign type for every case but String itself, which gets an int instead.
    if (std::string(c.name) == "String")
        store.SaveInt(key, 1, settings);
    else
        store.SaveString(key, "other", settings);
}

class SaveStoreFixture : public testing::Test {
protected:
    SaveStoreFixture() {
        // The log outlives a single test, so messages from an earlier one would upset the checks
        // for errors.
        Log::Clear();
        Log::SetEcho(false);
    }
    ~SaveStoreFixture() override { Log::SetEcho(true); }
    std::filesystem::path File() const { return folder / SaveStore::DefaultFileName; }

    TempFolder folder;
};
}  // namespace

// The fixture derives from plain testing::Test, so the parameter comes in through
// WithParamInterface. Combining the 8 entries of kTypes with 2 locations gives 16 tests.
class SaveStoreTypes : public SaveStoreFixture,
                       public testing::WithParamInterface<std::tuple<TypeCase, SaveLocation>> {};

TEST_P(SaveStoreTypes, RoundTripsWithItsDefault) {
    const auto& [c, location] = GetParam();
    const SaveSettings settings{location};
    {
        SaveStore store(File());
        EXPECT_TRUE(c.readsDefault(store, "key", settings)) << "missing key";
        c.save(store, "key", settings);
        EXPECT_TRUE(c.readsSaved(store, "key", settings)) << "same store";
        EXPECT_TRUE(store.KeyExists("key", settings));
        SaveAsOtherType(store, "other", c, settings);
        EXPECT_TRUE(c.readsDefault(store, "other", settings)) << "key of another type";
        // Needed by the Cached cases, whose value reaches the file only here; the Direct cases
        // have already written theirs.
        store.StoreCachedFile();
    }
    SaveStore reopened(File());
    // The empty settings read the file directly for both locations, so a cached save must really
    // have got there.
    EXPECT_TRUE(c.readsSaved(reopened, "key", {})) << "after reopening";
    reopened.DeleteKey("key", settings);
    EXPECT_TRUE(c.readsDefault(reopened, "key", settings)) << "deleted";
    // Reading "other" as the wrong type gives the default and must not count as an error in the
    // log.
    EXPECT_FALSE(Log::Contains("", LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Types, SaveStoreTypes,
                         testing::Combine(testing::ValuesIn(kTypes),
                                          testing::Values(SaveLocation::File, SaveLocation::Cache)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == SaveLocation::File ? "Direct"
                                                                                   : "Cached");
                         });

TEST_F(SaveStoreFixture, StoringTheCachedCopyNeverUndoesADirectWrite) {
    SaveStore store(File());
    store.SaveInt("king", 1);
    store.CacheFile();
    // The cached copy now holds 2 for "king" while the file holds 1. The direct write of 3 below
    // replaces both, so storing the copy later leaves 3.
    store.SaveInt("king", 2, SaveSettings::Cached());
    store.SaveInt("flag", 1, SaveSettings::Cached());
    store.SaveInt("king", 3);  // direct, newer than the cached change
    store.SaveInt("taken", 4);
    EXPECT_EQ(store.LoadInt("taken", 0, SaveSettings::Cached()), 4)
        << "cache reads see direct writes";
    EXPECT_EQ(store.LoadInt("king", 0, SaveSettings::Cached()), 3);
    // Only "flag" is still pending here; storing must add it without putting the older "king"
    // value of 2 back.
    store.StoreCachedFile();

    SaveStore reopened(File());
    EXPECT_EQ(reopened.LoadInt("king"), 3);
    EXPECT_EQ(reopened.LoadInt("flag"), 1);
    EXPECT_EQ(reopened.LoadInt("taken"), 4);
}

TEST_F(SaveStoreFixture, CachedChangesReachTheFileOnlyWhenStored) {
    SaveStore store(File());
    store.SaveBool("give", true, SaveSettings::Cached());
    store.DeleteKey("absent", SaveSettings::Cached());
    EXPECT_FALSE(store.KeyExists("give")) << "direct reads see the file";
    EXPECT_FALSE(SaveStore(File()).KeyExists("give"));

    store.CacheFile();  // reloading drops what was not stored
    EXPECT_FALSE(store.LoadBool("give", false, SaveSettings::Cached()));

    store.SaveBool("give", true, SaveSettings::Cached());
    store.StoreCachedFile();
    EXPECT_TRUE(SaveStore(File()).LoadBool("give"));
}

TEST_F(SaveStoreFixture, DeleteAllEmptiesFileAndCachedCopy) {
    SaveStore store(File());
    store.SaveInt("a", 1);
    // This key is pending only in the cached copy, so DeleteAll has to drop it as well, or storing
    // the copy would bring it back.
    store.SaveInt("b", 2, SaveSettings::Cached());
    store.DeleteAll();
    store.StoreCachedFile();
    EXPECT_FALSE(store.KeyExists("a", SaveSettings::Cached()));
    EXPECT_FALSE(store.KeyExists("b", SaveSettings::Cached()));
    EXPECT_TRUE(SaveStore(File()).ToJson().empty());
}

// The campaign start: every region loads its record through the cached copy and writes it back.
TEST_F(SaveStoreFixture, RegionLoadsWriteOncePerBatchAndNotAtAllWhenUnchanged) {
    auto loadRegions = [](SaveStore& store) {
        // The batch holds back the 180 store steps and writes when it goes out of scope at the end
        // of the lambda.
        SaveStore::Batch batch(store);
        for (int region = 0; region < 180; ++region) {
            const std::string key = "R" + std::to_string(region) + "_REGION_SAVE_DATA";
            // Reloading drops pending cached changes, so each record must be stored before the
            // next pass. Inside the batch the reload has to see the earlier records although the
            // file does not hold them yet.
            store.CacheFile();
            RegionRecord record = LoadRecord(store, key, RegionRecord{}, SaveSettings::Cached());
            // The repair: a default record has an empty power list, which grows to four zeros and
            // so changes the entry. On the second run the list already has four elements and the
            // record is saved as it was loaded.
            record.power.resize(4);
            SaveRecord(store, key, record, SaveSettings::Cached());
            store.StoreCachedFile();
        }
    };
    SaveStore store(File());
    loadRegions(store);
    EXPECT_EQ(store.FileWrites(), 1);
    loadRegions(store);
    EXPECT_EQ(store.FileWrites(), 1) << "records already repaired: nothing to write";
    EXPECT_EQ(SaveStore(File()).ToJson().size(), 180u);
}

TEST_F(SaveStoreFixture, BatchWritesTheFileOnceWhenTheOutermostBatchEnds) {
    SaveStore store(File());
    store.SaveInt("level", 0);
    const std::string before = TempFolder::Read(File());
    {
        SaveStore::Batch outer(store);
        for (int i = 1; i <= 20; ++i) store.SaveInt("level", i);
        {
            // Ending this batch must not write, because the outer one is still open.
            SaveStore::Batch inner(store);
            store.SaveString("king", "Paris", SaveSettings::Cached());
            store.StoreCachedFile();
        }
        EXPECT_EQ(TempFolder::Read(File()), before) << "nothing written inside the batch";
        EXPECT_EQ(store.LoadInt("level"), 20) << "reads see the batch's writes";
    }
    // One write for "level" 0 before the batch, one when the outer batch ends; the 20 saves and
    // the stored cached copy share the second.
    EXPECT_EQ(store.FileWrites(), 2);
    // One write only: the previous good copy is the state from before the batch.
    EXPECT_EQ(TempFolder::Read(folder / "save.json.bak"), before);
    SaveStore reopened(File());
    EXPECT_EQ(reopened.LoadInt("level"), 20);
    EXPECT_EQ(reopened.LoadString("king"), "Paris");
}

TEST_F(SaveStoreFixture, RewritingTheSameValueDoesNotWrite) {
    SaveStore store(File());
    store.SaveIntList("skins", {0, 1});
    store.SaveIntList("skins", {0, 1});
    // The same list goes through the cached copy: storing a copy that equals the file must not
    // write either, so the count stays at the first save's one.
    store.CacheFile();
    store.SaveIntList("skins", {0, 1}, SaveSettings::Cached());
    store.StoreCachedFile();
    EXPECT_EQ(store.FileWrites(), 1);
}

// Values given as plain JSON, as the command line sets them, take the type of their shape.
TEST_F(SaveStoreFixture, PlainJsonTakesTheTypeOfItsShape) {
    SaveStore store(File());
    const auto json = nlohmann::json::parse(
        R"({"b": true, "i": -3, "f": 2.5, "s": "x", "il": [1, 2], "vl": [[1, 2, 3]],
            "r": {"a": 1}, "big": 3000000000})");
    // The type follows from the JSON value: [1, 2] becomes an int list, [[1, 2, 3]] a vector list,
    // and an object a record.
    for (auto it = json.begin(); it != json.end(); ++it)
        ASSERT_TRUE(store.SavePlainJson(it.key(), *it));
    // A null has no type to take, so it is refused and leaves no entry, as the last comparison
    // shows.
    EXPECT_FALSE(store.SavePlainJson("null", nullptr));
    EXPECT_TRUE(store.LoadBool("b"));
    EXPECT_EQ(store.LoadInt("i"), -3);
    EXPECT_EQ(store.LoadFloat("f"), 2.5f);
    EXPECT_EQ(store.LoadString("s"), "x");
    EXPECT_EQ(store.LoadIntList("il"), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(store.LoadVector3List("vl"), (std::vector<Vector3>{{1, 2, 3}}));
    EXPECT_EQ(store.LoadFloat("big"), 3e9f) << "too big for an int";
    nlohmann::json record;
    ASSERT_TRUE(store.LoadJson("r", record));
    EXPECT_EQ(record, (nlohmann::json{{"a", 1}}));
    // Dumped values carry no type tags. "big" compares equal although it is now a float, because
    // JSON numbers compare by value and 3000000000 is exact in a float.
    EXPECT_EQ(store.ToJson(), json);
}

// A write formats again only the entries that changed since the last one: after every kind of
// change the file, read anew, holds exactly what the store holds.
struct ChangeCase {
    const char* name;
    // Runs between the first three saves and a later one, and leaves all it changes written to the
    // file, not pending in the cached copy.
    std::function<void(SaveStore&)> change;
};

class SaveStoreRewrites : public SaveStoreFixture,
                          public testing::WithParamInterface<ChangeCase> {};

TEST_P(SaveStoreRewrites, TheFileHoldsEveryChangeAndKeepsTheRest) {
    SaveStore store(File());
    store.SaveInt("level", 3);
    store.SaveString("name", "Brazil");
    store.SaveIntList("hats", {0, 1});
    GetParam().change(store);
    // This write need not format "level", "name" or "hats" again, so a stale text kept for one of
    // them would end up in the file here.
    store.SaveInt("money", 5);  // a later write of another key
    EXPECT_EQ(SaveStore(File()).ToJson(), store.ToJson());
    EXPECT_EQ(SaveStore(File()).LoadString("name"), store.LoadString("name"));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SaveStoreRewrites,
    testing::Values(ChangeCase{"Direct", [](SaveStore& s) { s.SaveInt("level", 4); }},
                    ChangeCase{"InABatch",
                               [](SaveStore& s) {
                                   SaveStore::Batch batch(s);
                                   s.SaveIntList("hats", {0, 1, 2});
                                   s.SaveInt("level", 4);
                               }},
                    ChangeCase{"Cached",
                               [](SaveStore& s) {
                                   s.SaveInt("level", 4, SaveSettings::Cached());
                                   s.StoreCachedFile();
                               }},
                    ChangeCase{"Deleted", [](SaveStore& s) { s.DeleteKey("name"); }},
                    ChangeCase{"DeletedFromTheCache",
                               [](SaveStore& s) {
                                   s.DeleteKey("name", SaveSettings::Cached());
                                   s.StoreCachedFile();
                               }},
                    ChangeCase{"DeletedAndSetAgain",
                               [](SaveStore& s) {
                                   s.DeleteKey("name");
                                   // A different value from before, so the text of the deleted
                                   // entry cannot pass for the new one.
                                   s.SaveString("name", "Peru");
                               }},
                    ChangeCase{"AllDeletedAndOneSetAgain",
                               [](SaveStore& s) {
                                   s.DeleteAll();
                                   // The same value as before the deletion, so the entry must be
                                   // written although it looks unchanged, while "level" and "hats"
                                   // stay gone.
                                   s.SaveString("name", "Brazil");
                               }}),
    [](const auto& info) { return std::string(info.param.name); });
