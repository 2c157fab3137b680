// The engine's log: debug, info, warning and error lines to stderr and to the log file, each with
// its time and level, and kept in memory for tests. Debug lines (per-frame chatter such as the
// haptics) reach stderr and the file only when the level asks for them. The file is kept small:
// past c_maxFileBytes it becomes NAME.1, replacing the older one, and a new file starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static constexpr std::uintmax_t c_maxFileBytes = 1'000'000;

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Opens (appends to) the log file; until then lines only go to stderr and memory.
    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    static void SetEcho(bool toStderr);
    // The lowest level written to stderr and the file; Info unless set.
    static void SetLevel(LogLevel lowest);
    // "debug", "info", "warning" or "error"; nothing for another name.
    static std::optional<LogLevel> LevelNamed(std::string_view name);
    static const char* NameOf(LogLevel level);

    // The lines written since the last Clear, whatever their level, for tests and the debug
    // console.
    static const std::vector<LogLine>& Lines();
    static bool Contains(std::string_view text, LogLevel level = LogLevel::Info);
    static void Clear();
};
