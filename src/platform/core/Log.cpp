#include "platform/core/Log.h"

#include <iostream>

namespace {
// The log is the one process-wide sink: every engine, test and tool writes to it.
struct LogState {
    std::vector<LogLine> lines;
    std::ofstream file;
    std::filesystem::path path;
    bool echo = true;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}
// Keeps memory bounded over long autoplay runs.
constexpr size_t kMaxKeptLines = 20000;
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.lines.size() >= kMaxKeptLines)
        s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.echo || level != LogLevel::Info) std::cerr << Prefix(level) << text << '\n';
    if (!s.file.is_open()) return;
    s.file << Prefix(level) << text << '\n' << std::flush;
    // A failed write (a full disk) leaves the stream refusing every later line: open it afresh,
    // so the log goes on once there is room again.
    if (!s.file) {
        s.file.close();
        s.file.clear();
        s.file.open(s.path, std::ios::app);
    }
}

void Log::OpenFile(const std::filesystem::path& path) {
    auto& s = State();
    s.file.close();
    s.file.clear();
    s.path = path;
    s.file.open(path, std::ios::app);
}

void Log::CloseFile() {
    State().file.close();
}
void Log::SetEcho(bool toStderr) {
    State().echo = toStderr;
}
const std::vector<LogLine>& Log::Lines() {
    return State().lines;
}
void Log::Clear() {
    State().lines.clear();
}

bool Log::Contains(std::string_view text, LogLevel level) {
    for (const auto& line : State().lines)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}
