// Damaged store files: the error names the file, the damaged file is kept aside, and the store
// starts from the last good copy; the stored format stays readable by later versions.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempFolder.h"

namespace fs = std::filesystem;

namespace {
// Silences the log's echo, since these tests provoke errors on purpose, and starts with an empty
// log so that each test finds only its own messages.
class StoreRecovery : public testing::Test {
protected:
    StoreRecovery() {
        Log::Clear();
        Log::SetEcho(false);
    }
    ~StoreRecovery() override { Log::SetEcho(true); }

    fs::path File() const { return folder / "save.json"; }
    // Two saves, so the previous good copy holds level 1 and the file level 2.
    void TwoGoodStates() {
        // Each write that replaces a file keeps the old one as save.json.bak. The first save has
        // nothing to keep; the second moves level 1 there.
        SaveStore store(File());
        store.SaveInt("level", 1);
        store.SaveInt("level", 2);
    }

    TempFolder folder;
};

struct DamageCase {
    const char* name;
    std::string text;
};

// A well-formed store whose one record is nested `depth` levels deep.
std::string DeepRecordFile(const char* format, int depth) {
    // Depth 2 gives the value [[]]. The brackets balance, so such a file can be refused only for
    // its nesting, not for its syntax.
    return std::string(R"({"format": ")") + format +
           R"(", "version": 1, "entries": {"deep": {"type": "record", "value": )" +
           std::string(depth, '[') + std::string(depth, ']') + "}}}";
}

class DamagedSaveFile : public StoreRecovery, public testing::WithParamInterface<DamageCase> {};
}  // namespace

TEST_P(DamagedSaveFile, StartsFromTheLastGoodCopyAndKeepsTheDamagedFile) {
    TwoGoodStates();
    // Only the file is damaged; the backup still holds level 1, which is why the load below gives
    // 1 and not 2.
    TempFolder::Write(File(), GetParam().text);

    SaveStore store(File());
    EXPECT_EQ(store.LoadInt("level"), 1);
    EXPECT_TRUE(Log::Contains(File().string() + " is damaged", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("last good copy", LogLevel::Error));
    EXPECT_EQ(TempFolder::Read(folder / "save.json.damaged"), GetParam().text);
    // The good copy is the file again, so the next start is clean.
    Log::Clear();
    EXPECT_EQ(SaveStore(File()).LoadInt("level"), 1);
    EXPECT_FALSE(Log::Contains("", LogLevel::Error));
}

// Some of these texts do not parse, others are valid JSON that is no save store: an array, another
// store's format, a store without entries, or one nested 60000 levels deep. All must take the same
// recovery path.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedSaveFile,
    testing::Values(DamageCase{"Garbage", "\x01\x02 not json"}, DamageCase{"Empty", ""},
                    DamageCase{"Truncated", R"({"format": "borderfall-save", "version": 1, "entr)"},
                    DamageCase{
                        "OtherFormat",
                        R"({"format": "borderfall-preferences", "version": 1, "entries": {}})"},
                    DamageCase{"NotAnObject", "[1, 2]"},
                    DamageCase{"NestedTooDeep", DeepRecordFile("borderfall-save", 60000)},
                    DamageCase{"NoEntries", R"({"format": "borderfall-save", "version": 1})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreRecovery, BothCopiesDamagedStartsEmptyAndKeepsBoth) {
    TwoGoodStates();
    TempFolder::Write(File(), "bad");
    TempFolder::Write(folder / "save.json.bak", "worse");

    // With no copy left to start from, the store opens empty and still usable. The two files get
    // names of their own, so neither overwrites the other.
    SaveStore store(File());
    EXPECT_FALSE(store.KeyExists("level"));
    EXPECT_TRUE(Log::Contains("starting with an empty store", LogLevel::Error));
    EXPECT_EQ(TempFolder::Read(folder / "save.json.damaged"), "bad");
    EXPECT_EQ(TempFolder::Read(folder / "save.json.bak.damaged"), "worse");
}

TEST_F(StoreRecovery, ASecondDamagedFileDoesNotReplaceTheFirst) {
    TwoGoodStates();
    TempFolder::Write(File(), "first");
    { SaveStore store(File()); }
    // The first recovery put a good file back, which is damaged again here. The name
    // save.json.damaged is taken by then, so the second file gets the suffix .2.
    TempFolder::Write(File(), "second");
    { SaveStore store(File()); }
    EXPECT_EQ(TempFolder::Read(folder / "save.json.damaged"), "first");
    EXPECT_EQ(TempFolder::Read(folder / "save.json.damaged.2"), "second");
}

TEST_F(StoreRecovery, MissingFileIsRestoredFromTheGoodCopy) {
    TwoGoodStates();
    fs::remove(File());
    EXPECT_EQ(SaveStore(File()).LoadInt("level"), 1);
    // A missing file with a good backup is a warning, not an error, and opening alone puts the
    // file back without any save.
    EXPECT_TRUE(Log::Contains("is missing", LogLevel::Warning));
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(StoreRecovery, PreferenceStoreRecoversTheSameWay) {
    const fs::path file = folder / "preferences.json";
    {
        PreferenceStore prefs(file);
        prefs.SetInt("Money", 100);
        prefs.Save();
        // Not saved by hand: closing the store writes 250, which moves 100 into the backup.
        prefs.SetInt("Money", 250);
    }
    // Both rounds expect 100, so the first recovery has to leave a good copy behind for the
    // second. The first text is cut off, the second is well formed but too deep.
    for (const std::string& damage :
         {std::string("{"), DeepRecordFile("borderfall-preferences", 100000)}) {
        Log::Clear();
        TempFolder::Write(file, damage);
        EXPECT_EQ(PreferenceStore(file).GetInt("Money"), 100);
        EXPECT_TRUE(Log::Contains(file.string() + " is damaged", LogLevel::Error));
    }
}

TEST_F(StoreRecovery, AFailingWriteIsReportedOnceAndRetriedAtTheNextSave) {
    SaveStore store(File());
    store.SaveInt("level", 1);
    fs::create_directory(folder / "save.json.tmp");  // blocks the temp file, even for root
    // This save and the next both fail, yet only the first failure is logged. The store keeps 3 in
    // memory meanwhile.
    store.SaveInt("level", 2);
    store.SaveInt("level", 3);
    int errors = 0;
    for (const auto& line : Log::Lines()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(SaveStore(File()).LoadInt("level"), 1) << "the file keeps its last complete state";

    fs::remove(folder / "save.json.tmp");
    // Saving another key writes the whole store, which carries the pending level 3 to the file as
    // well.
    store.SaveBool("other", true);
    EXPECT_EQ(SaveStore(File()).LoadInt("level"), 3);
}

// Files as this version of the game writes them: later versions must keep reading them.
TEST_F(StoreRecovery, ReadsTheDocumentedVersionOneFormat) {
    // Every entry names its type beside its value. The last has a type this store does not know,
    // which must neither damage the file nor be dropped.
    TempFolder::Write(File(), R"({"format": "borderfall-save", "version": 1, "entries": {
"TUTOR_END": {"type": "bool", "value": true},
"Link-a-b-owner": {"type": "int", "value": 4},
"INCOME_MULTIPLIER": {"type": "float", "value": 0.5},
"FRACTION_KING_POS_Player": {"type": "string", "value": "Paris"},
"LastShowRateUsTime": {"type": "dateTime", "value": 946684800},
"SavedBodyHatsArray": {"type": "intList", "value": [0, 3]},
"TAKEN_FROM_PLAYER_PROVS": {"type": "vector3List", "value": [[1.5, 2, 0]]},
"France_REGION_SAVE_DATA": {"type": "record", "value": {"ProvPower": [1]}},
"FromTheFuture": {"type": "colour", "value": "#ff0000"}
}}
)");
    TempFolder::Write(folder / "preferences.json",
                      R"({"format": "borderfall-preferences", "version": 1, "entries": {
"Money": {"type": "int", "value": 100}, "Gain": {"type": "float", "value": 1.5},
"LAST_TIME_USE_daily": {"type": "string", "value": "01/02/2024 10:00:00"}}}
)");
    {
        SaveStore store(File());
        EXPECT_TRUE(store.LoadBool("TUTOR_END"));
        EXPECT_EQ(store.LoadInt("Link-a-b-owner", -1), 4);
        EXPECT_EQ(store.LoadFloat("INCOME_MULTIPLIER", 1), 0.5f);
        EXPECT_EQ(store.LoadString("FRACTION_KING_POS_Player"), "Paris");
        EXPECT_EQ(store.LoadDateTime("LastShowRateUsTime", {}).UnixSeconds(), 946684800);
        EXPECT_EQ(store.LoadIntList("SavedBodyHatsArray"), (std::vector<int32_t>{0, 3}));
        EXPECT_EQ(store.LoadVector3List("TAKEN_FROM_PLAYER_PROVS"),
                  (std::vector<Vector3>{{1.5f, 2, 0}}));
        nlohmann::json record;
        EXPECT_TRUE(store.LoadJson("France_REGION_SAVE_DATA", record));
        EXPECT_EQ(record["ProvPower"][0], 1);
        // Makes the store write the file again, so the check below looks at text the store
        // produced. Its values are compact, unlike the spaced text above.
        store.SaveInt("Level", 2);
    }
    EXPECT_NE(
        TempFolder::Read(File()).find(R"("FromTheFuture": {"type":"colour","value":"#ff0000"})"),
        std::string::npos)
        << "entries of unknown types are kept as they are";
    PreferenceStore prefs(folder / "preferences.json");
    EXPECT_EQ(prefs.GetInt("Money"), 100);
    EXPECT_EQ(prefs.GetFloat("Gain"), 1.5f);
    EXPECT_EQ(prefs.GetString("LAST_TIME_USE_daily"), "01/02/2024 10:00:00");
    EXPECT_FALSE(Log::Contains("", LogLevel::Error));
}

// A value the type cannot hold reads as the default, without making the file damaged.
TEST_F(StoreRecovery, ValuesThatDoNotFitTheirTypeReadAsTheDefault) {
    // Each entry is wrong in one way: 3000000000 exceeds a 32-bit int, "7" is text, a list has one
    // string among its numbers, a vector has two components, one entry has no type tag, and a
    // date-time is a word.
    TempFolder::Write(File(), R"({"format": "borderfall-save", "version": 1, "entries": {
"big": {"type": "int", "value": 3000000000}, "text": {"type": "int", "value": "7"},
"mixed": {"type": "intList", "value": [1, "2"]}, "short": {"type": "vector3List", "value": [[1, 2]]},
"untagged": 5, "time": {"type": "dateTime", "value": "noon"}}})");
    SaveStore store(File());
    EXPECT_EQ(store.LoadInt("big", -1), -1);
    EXPECT_EQ(store.LoadInt("text", -1), -1);
    // One bad element rejects the whole list; the good 1 is not returned on its own.
    EXPECT_EQ(store.LoadIntList("mixed", {9}), std::vector<int32_t>{9});
    EXPECT_TRUE(store.LoadVector3List("short").empty());
    EXPECT_EQ(store.LoadInt("untagged", -1), -1);
    EXPECT_EQ(store.LoadDateTime("time", {}).UnixSeconds(), 0);
    EXPECT_FALSE(Log::Contains("", LogLevel::Error));
}

// With the file gone, a damaged backup is all that is left of the progress: it is kept aside
// before the first write and the loss is logged.
TEST_F(StoreRecovery, ADamagedOnlyCopyIsKeptAsideAndTheLossLogged) {
    TwoGoodStates();
    fs::remove(File());
    TempFolder::Write(folder / "save.json.bak", "worse");

    SaveStore store(File());
    EXPECT_FALSE(store.KeyExists("level"));
    EXPECT_TRUE(Log::Contains("the stored progress is lost", LogLevel::Error));
    store.SaveInt("level", 1);
    // The second save replaces an existing file and so makes a new backup. The damaged one must
    // have been moved by then, or it would be overwritten.
    store.SaveInt("level", 2);
    EXPECT_EQ(TempFolder::Read(folder / "save.json.bak.damaged"), "worse");
}

struct NewerFileCase {
    const char* name;
    const char* file;
    const char* format;
};

class NewerStoreFile : public StoreRecovery, public testing::WithParamInterface<NewerFileCase> {};

// A later build's file is read as far as this one knows it, never written, and the player is
// told: writing it would stamp it with the older layout.
TEST_P(NewerStoreFile, OpensReadOnlyWithAMessage) {
    const fs::path file = folder / GetParam().file;
    // Version 7 is above the 1 this build reads and writes. "Later" has an unknown type, as a
    // newer build might add.
    const std::string text = std::string(R"({"format": ")") + GetParam().format +
                             R"(", "version": 7, "entries": {
"Level": {"type": "int", "value": 4}, "Later": {"type": "colour", "value": "#ff0000"}}}
)";
    TempFolder::Write(file, text);
    // The two stores save through different calls, Flush and Save, so each has its own branch. The
    // braces also close the store before the file is checked, which covers a write on closing.
    if (std::string(GetParam().file) == "save.json") {
        SaveStore store(file);
        EXPECT_EQ(store.LoadInt("Level"), 4);
        store.SaveInt("Level", 5);
        EXPECT_EQ(store.LoadInt("Level"), 5) << "the game runs on in memory";
        EXPECT_NE(store.Problem().find("newer version"), std::string::npos);
        EXPECT_TRUE(store.Flush()) << "saving nothing is what a read-only store should do";
    } else {
        PreferenceStore prefs(file);
        EXPECT_EQ(prefs.GetInt("Level"), 4);
        prefs.SetInt("Level", 5);
        EXPECT_NE(prefs.Problem().find("newer version"), std::string::npos);
        EXPECT_TRUE(prefs.Save());
    }
    EXPECT_EQ(TempFolder::Read(file), text);
    // A backup would appear with any write that replaced the file, so its absence confirms that
    // none took place.
    EXPECT_FALSE(fs::exists(folder / (std::string(GetParam().file) + ".bak")));
    EXPECT_TRUE(Log::Contains("written by a newer version of the game", LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Stores, NewerStoreFile,
                         testing::Values(NewerFileCase{"Save", "save.json", "borderfall-save"},
                                         NewerFileCase{"Preferences", "preferences.json",
                                                       "borderfall-preferences"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreRecovery, AStoreThatCannotBeWrittenSaysSoUntilAWriteSucceeds) {
    SaveStore store(File());
    store.SaveInt("level", 1);
    EXPECT_EQ(store.Problem(), "");
    // A directory at the temp file's path makes each write fail until it is removed.
    fs::create_directory(folder / "save.json.tmp");
    store.SaveInt("level", 2);
    EXPECT_NE(store.Problem().find("Cannot save save.json"), std::string::npos);
    EXPECT_FALSE(store.Flush());

    fs::remove(folder / "save.json.tmp");
    EXPECT_TRUE(store.Flush()) << "a flush retries what the failed write left behind";
    EXPECT_EQ(store.Problem(), "");
    // Level 2 has not been saved again since the failure, so it can only come from the retry by
    // Flush.
    EXPECT_EQ(SaveStore(File()).LoadInt("level"), 2);
}

// A stored value the game cannot use reads as absent, with one warning for its key.
TEST_F(StoreRecovery, AValueOfTheWrongTypeReadsAsAbsentWithOneWarning) {
    // "HUGE" is valid JSON but beyond the largest float, about 3.4e38. The first two date-times
    // lie outside the range the store accepts, although both fit in 64 bits; "FIRST_DAY" lies
    // inside it.
    TempFolder::Write(File(), R"({"format": "borderfall-save", "version": 1, "entries": {
"TUTOR_END": {"type": "string", "value": "x"},
"INSTALL_DATE": {"type": "dateTime", "value": -9223372036854775808},
"LATE": {"type": "dateTime", "value": 4102444801},
"FIRST_DAY": {"type": "dateTime", "value": 946684800},
"HUGE": {"type": "float", "value": 1.9e97}}})");
    SaveStore store(File());
    EXPECT_FALSE(store.LoadBool("TUTOR_END"));
    // Read twice on purpose: the default comes back both times, but the warning may appear once
    // only.
    EXPECT_FALSE(store.LoadBool("TUTOR_END"));
    // The default of 7 differs from the 0 of an empty DateTime, so a load that failed to pass it
    // on would show.
    EXPECT_EQ(store.LoadDateTime("INSTALL_DATE", DateTime::FromUnixSeconds(7)).UnixSeconds(), 7);
    EXPECT_EQ(store.LoadDateTime("LATE", DateTime::FromUnixSeconds(7)).UnixSeconds(), 7);
    EXPECT_EQ(store.LoadDateTime("FIRST_DAY", {}).UnixSeconds(), 946684800);
    EXPECT_EQ(store.LoadFloat("HUGE", 2), 2);
    int warnings = 0;
    for (const auto& line : Log::Lines())
        warnings +=
            line.level == LogLevel::Warning &&
            line.text.find("\"TUTOR_END\" does not hold a usable bool") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(
        Log::Contains("\"INSTALL_DATE\" does not hold a usable date-time", LogLevel::Warning));
}
