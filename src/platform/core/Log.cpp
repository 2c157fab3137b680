#include "platform/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>

namespace {
// The log is the one process-wide sink: every engine, test and tool writes to it.
struct LogState {
    std::vector<LogLine> lines;
    std::filesystem::path path;
    std::ofstream file;
    std::uintmax_t fileBytes = 0;
    bool echo = true;
    LogLevel lowest = LogLevel::Info;
};
LogState& State() {
    static LogState state;
    return state;
}
// Keeps memory bounded over long autoplay runs.
constexpr size_t kMaxKeptLines = 20000;

// "2026-03-01 14:02:03.250 warning: " in UTC, so lines of runs on any machine compare.
std::string Stamp(LogLevel level) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03d ", int(millis));
    return std::string(text) + Log::NameOf(level) + ": ";
}

void OpenAppending(LogState& s) {
    s.file.open(s.path, std::ios::app);
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(s.path, ignored);
    s.fileBytes = ignored ? 0 : size;
}

// The full file becomes the one older copy and the log goes on in a new file.
void RotateWhenFull(LogState& s, size_t adding) {
    if (s.fileBytes == 0 || s.fileBytes + adding <= Log::c_maxFileBytes) return;
    s.file.close();
    std::error_code ignored;
    std::filesystem::rename(s.path, s.path.string() + ".1", ignored);
    OpenAppending(s);
}

void WriteToFile(LogState& s, const std::string& line) {
    if (!s.file.is_open()) return;
    RotateWhenFull(s, line.size());
    s.file << line << std::flush;
    s.fileBytes += line.size();
    // A failed write (a full disk) leaves the stream refusing every later line: open it afresh,
    // so the log goes on once there is room again.
    if (!s.file) {
        s.file.close();
        s.file.clear();
        OpenAppending(s);
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.lines.size() >= kMaxKeptLines)
        s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
    s.lines.push_back({level, std::string(text)});
    if (level < s.lowest) return;
    const std::string line = Stamp(level) + std::string(text) + '\n';
    if (s.echo || level > LogLevel::Info) std::cerr << line;
    WriteToFile(s, line);
}

void Log::OpenFile(const std::filesystem::path& path) {
    auto& s = State();
    s.file.close();
    s.path = path;
    OpenAppending(s);
}

void Log::CloseFile() {
    State().file.close();
}
void Log::SetEcho(bool toStderr) {
    State().echo = toStderr;
}
void Log::SetLevel(LogLevel lowest) {
    State().lowest = lowest;
}
const std::vector<LogLine>& Log::Lines() {
    return State().lines;
}
void Log::Clear() {
    State().lines.clear();
}

std::optional<LogLevel> Log::LevelNamed(std::string_view name) {
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        if (name == NameOf(level)) return level;
    return std::nullopt;
}

const char* Log::NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        default:
            return "info";
    }
}

bool Log::Contains(std::string_view text, LogLevel level) {
    for (const auto& line : State().lines)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}
