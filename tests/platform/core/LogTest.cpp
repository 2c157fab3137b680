// The log file: every line says when and how grave it is, the level keeps chatter out, and the
// file turns over at its size limit keeping one older file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cctype>
#include <optional>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/store/TempFolder.h"

namespace {
std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::istringstream text(TempFolder::Read(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

// The level of a line shaped "2026-03-01 14:02:03.250 LEVEL: text"; nothing for another shape.
std::optional<std::string> LevelOf(const std::string& line) {
    const std::string stamp = "dddd-dd-dd dd:dd:dd.ddd ";
    if (line.size() <= stamp.size()) return std::nullopt;
    for (size_t i = 0; i < stamp.size(); ++i)
        if (stamp[i] == 'd' ? !std::isdigit((unsigned char)line[i]) : line[i] != stamp[i])
            return std::nullopt;
    const size_t colon = line.find(": ", stamp.size());
    if (colon == std::string::npos || colon + 2 == line.size()) return std::nullopt;
    return line.substr(stamp.size(), colon - stamp.size());
}

class LogFile : public testing::Test {
protected:
    LogFile() {
        Log::SetEcho(false);
        Log::OpenFile(File());
    }
    ~LogFile() override {
        Log::CloseFile();
        Log::SetLevel(LogLevel::Info);
        Log::SetEcho(true);
    }
    std::filesystem::path File() const { return folder / "borderfall.log"; }

    TempFolder folder;
};

// Caps the size of files this process writes, as a full disk would, until it goes out of scope.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit cap = _saved;
        cap.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        signal(SIGXFSZ, _oldHandler);
    }

private:
    rlimit _saved{};
    sighandler_t _oldHandler;
};

struct LevelCase {
    const char* name;
    LogLevel lowest;
    std::vector<std::string> wantLevels;
};

class LogLevels : public LogFile, public testing::WithParamInterface<LevelCase> {};
}  // namespace

TEST_P(LogLevels, StampEachLineAndLeaveOutWhatIsBelowTheLevel) {
    Log::SetLevel(GetParam().lowest);
    Log::Debug("a tap");
    Log::Info("Scene Regions");
    Log::Warning("a repaired value");
    Log::Error("a failed write");
    std::vector<std::string> levels;
    for (const std::string& line : FileLines(File())) {
        const auto level = LevelOf(line);
        ASSERT_TRUE(level) << line;
        levels.push_back(*level);
    }
    EXPECT_EQ(levels, GetParam().wantLevels);
    EXPECT_TRUE(Log::Contains("a tap", LogLevel::Debug)) << "memory keeps every line for tests";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogLevels,
    testing::Values(LevelCase{"debug", LogLevel::Debug, {"debug", "info", "warning", "error"}},
                    LevelCase{"info", LogLevel::Info, {"info", "warning", "error"}},
                    LevelCase{"error", LogLevel::Error, {"error"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogLevelNames, ReadEveryLevelAndNothingElse) {
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        EXPECT_EQ(Log::LevelNamed(Log::NameOf(level)), level);
    EXPECT_EQ(Log::LevelNamed("verbose"), std::nullopt);
}

// Lines of 100 bytes: past 1 MB the file becomes the older one, and the next turn replaces it.
TEST_F(LogFile, TurnsOverAtItsLimitKeepingOneOlderFile) {
    const std::string filler(63, 'x');
    const auto write = [&](int from, int count) {
        for (int i = from; i < from + count; ++i) Log::Info(std::to_string(100000 + i) + filler);
    };
    const int perFile = int(Log::c_maxFileBytes / 100);
    write(0, perFile);
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".1"));
    write(perFile, perFile + 10);
    const auto older = File().string() + ".1";
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(older), Log::c_maxFileBytes);
    EXPECT_LE(std::filesystem::file_size(File()), Log::c_maxFileBytes);
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".2"));
    const auto lines = FileLines(File());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(std::to_string(100000 + 2 * perFile + 9)), std::string::npos);
    // The older file follows on directly from the one before it and ends where this one starts.
    const auto olderLines = FileLines(older);
    ASSERT_FALSE(olderLines.empty());
    EXPECT_EQ(std::stoi(olderLines.back().substr(olderLines.back().find(": ") + 2, 6)) + 1,
              std::stoi(lines.front().substr(lines.front().find(": ") + 2, 6)));
}

TEST_F(LogFile, GoesOnAfterAWriteFailedForWantOfRoom) {
    Log::Info("before");
    {
        const FileSizeCap cap(TempFolder::Read(File()).size() + 8);
        Log::Info("a line far too long to fit in the room that is left");
    }
    Log::Info("after");
    const std::string text = TempFolder::Read(File());
    EXPECT_NE(text.find("before"), std::string::npos);
    EXPECT_NE(text.find("after"), std::string::npos) << text;
}
