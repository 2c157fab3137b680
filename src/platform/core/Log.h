// The engine's log: info, warning and error lines to stderr and to the log file, kept for tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Opens (appends to) the log file; until then lines only go to stderr and memory.
    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    static void SetEcho(bool toStderr);

    // The lines written since the last Clear, for tests and the debug console.
    static const std::vector<LogLine>& Lines();
    static bool Contains(std::string_view text, LogLevel level = LogLevel::Info);
    static void Clear();
};
