// Replay files: the last 20 kept, read back whole, and refused with a reason when damaged, made by
// another build or not a replay at all; reading never changes the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Random.h"
#include "replay/ReplayFile.h"

namespace fs = std::filesystem;

namespace {
// Stands both in the record that is kept and in the call that reads it back, so a file left as
// written is accepted. The AnotherBuild case looks for this text in quotes and expects it in the
// error, so all three change together.
constexpr const char* c_build = "1.2.3";

// The values must agree with each other, or Read would refuse the record before a test spoils it.
// Several also appear as text in c_refused: the board's 0 and 12, endFrame 3 and the key F1.
// Changing one here means changing its case there.
BattleRecord SmallRecord() {
    BattleRecord record;
    record.build = c_build;
    record.randomState = Random(7).State();
    record.level = 4;
    record.areaName = "Area";
    record.area = {{-1, 0, 0, 2}, {1, 0, 1, 0}};
    record.upgrades = {{"Production", 2}, {"StartUnit", 1}};
    record.pointer = {{3, -1, 0, true}, {9, 1, 0, false}};
    record.keys = {{2, "F1"}};
    // Two equal times and then a different one take both a repeat and a change through the file.
    // Their count has to match endFrame: FramesCut lowers that to 2 while three frame times stay,
    // and is refused.
    record.AddFrameTime(1.f / 60);
    record.AddFrameTime(1.f / 60);
    record.AddFrameTime(0.02f);
    record.boards = {BoardCheck::Of(3, {{0, 12}, {0, 3}})};
    record.endFrame = 3;
    record.outcome = "win";
    return record;
}

// Binary mode keeps line ends as they are, so comparing two results compares the bytes on disk. A
// file that can't be opened gives an empty string.
std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the first match only. The ASSERT leaves just this function, so when `from` is missing
// the file stays whole and the calling test runs on, already failed.
void Replace(const fs::path& path, const std::string& from, const std::string& to) {
    std::string text = Text(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

struct RefusedCase {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case spoils one thing, so the reason can only come from that. The searched texts follow the
// writer's spacing, a blank after "endFrame": but none inside [0,12], so a change in how files are
// formatted fails in Replace first.
const RefusedCase c_refused[] = {
    {"Truncated", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); },
     "is damaged"},
    {"AnotherBuild", [](const fs::path& p) { Replace(p, "\"1.2.3\"", "\"1.2.4\""); },
     "was recorded by Borderfall 1.2.4, this is 1.2.3"},
    {"BoardChanged", [](const fs::path& p) { Replace(p, "[0,12]", "[0,13]"); },
     "does not match its hash"},
    {"FramesCut", [](const fs::path& p) { Replace(p, "\"endFrame\": 3", "\"endFrame\": 2"); },
     "do not add up"},
    {"NotAReplay", [](const fs::path& p) { Replace(p, "borderfall-replay", "borderfall-save"); },
     "is not a replay"},
    {"AnotherLayout", [](const fs::path& p) { Replace(p, "\"version\": 2", "\"version\": 3"); },
     "another layout"},
    {"UnknownKey", [](const fs::path& p) { Replace(p, "\"F1\"", "\"F99\""); },
     "presses an unknown key \"F99\""},
};

class ReplayFileTest : public testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name holds a slash, as in
        // IsRefusedWithItsReasonAndLeftAsItWas/Truncated, so its folder lies one level deeper. No
        // test creates the folder: Keep has to.
        folder = fs::temp_directory_path() /
                 ("replay-file-test-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off before TearDown may have left replays here, and they would count
        // towards the limit on kept files.
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

class RefusedReplay : public ReplayFileTest, public testing::WithParamInterface<RefusedCase> {};
}  // namespace

TEST_F(ReplayFileTest, ReadsBackTheRecordItKept) {
    const BattleRecord record = SmallRecord();
    const fs::path file = ReplayFile::Keep(folder, record);
    ASSERT_FALSE(file.empty());
    const ReplayRead read = ReplayFile::Read(file, c_build);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.record, record);
}

// The first layout kept no keys nor the launch's state: its files still read, as records
// without a key pressed and with the state a fresh battle scene has.
TEST_F(ReplayFileTest, ReadsAFileOfTheFirstLayoutAsOneWithoutKeys) {
    // An old file is made from a new one by setting the version back and erasing the entries added
    // since. The build stays, so only the layout differs from what was kept.
    BattleRecord record = SmallRecord();
    const fs::path file = ReplayFile::Keep(folder, record);
    nlohmann::json document = nlohmann::json::parse(Text(file));
    document["version"] = 1;
    for (const char* added : {"keys", "powerMultiplier", "fixedPhase", "fractionCounts", "camera"})
        document["entries"].erase(added);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << document.dump();
    const ReplayRead read = ReplayFile::Read(file, c_build);
    ASSERT_TRUE(read.Ok()) << read.error;
    // The other erased entries are not set in SmallRecord, so what Read fills in for them must
    // equal a new record's defaults.
    record.keys.clear();
    record.cameraSize = 5;  // the battle camera's own size
    EXPECT_EQ(read.record, record);
}

TEST_F(ReplayFileTest, KeepsOnlyTheLastTwentyBattles) {
    fs::path first, last;
    // Two more than the limit, so the oldest have to go. The records are all equal, so the files'
    // names can't come from their content alone.
    for (int i = 0; i < ReplayFile::c_kept + 2; ++i) {
        last = ReplayFile::Keep(folder, SmallRecord());
        if (i == 0) first = last;
    }
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(folder / ReplayFile::c_folder))
        kept += entry.path().extension() == ".json";
    EXPECT_EQ(kept, ReplayFile::c_kept);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::exists(last));
}

TEST_P(RefusedReplay, IsRefusedWithItsReasonAndLeftAsItWas) {
    const fs::path file = ReplayFile::Keep(folder, SmallRecord());
    GetParam().spoil(file);
    // Taken after the spoiling, so the last check compares the damaged file with itself across the
    // read.
    const std::string before = Text(file);
    const ReplayRead read = ReplayFile::Read(file, c_build);
    EXPECT_FALSE(read.Ok());
    EXPECT_NE(read.error.find(GetParam().reason), std::string::npos) << read.error;
    EXPECT_EQ(Text(file), before);
}

INSTANTIATE_TEST_SUITE_P(Spoilt, RefusedReplay, testing::ValuesIn(c_refused),
                         [](const auto& info) { return std::string(info.param.name); });
