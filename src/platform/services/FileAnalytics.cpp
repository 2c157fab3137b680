#include "platform/services/FileAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

using nlohmann::json;

namespace {
json ToJson(const AnalyticsParams& params) {
    json out = json::object();
    for (const auto& param : params)
        std::visit([&out, &param](const auto& v) { out[param.first] = v; }, param.second);
    return out;
}

// No line is shorter than this, so a file smaller than the kept events times it holds no more
// lines than are kept, and is not read to count them.
constexpr size_t c_shortestLine = 40;

// One write of whole lines to a file opened for appending, so lines of several sinks never mix.
bool Append(const std::filesystem::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ok = ::close(fd) == 0 && ok;
    return ok;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where the last `keep` lines of `text` begin.
size_t StartOfLastLines(const std::string& text, size_t keep) {
    size_t start = text.size();
    for (size_t lines = 0; start > 0; --start)
        if (text[start - 1] == '\n' && start < text.size() && ++lines == keep) break;
    return start;
}
}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file, std::string service, const Clock& clock,
                             size_t bufferLimit)
    : _file(std::move(file)),
      _service(std::move(service)),
      _clock(clock),
      _bufferLimit(bufferLimit) {}

FileAnalytics::~FileAnalytics() {
    Flush();
}

void FileAnalytics::ReportEvent(const std::string& name, const AnalyticsParams& params) {
    Add("event", name, params);
}

void FileAnalytics::ReportRevenue(double amount, const std::string& currency) {
    Add("revenue", "revenue", {{"amount", amount}, {"currency", currency}});
}

void FileAnalytics::Add(const char* kind, const std::string& name, const AnalyticsParams& params) {
    const json line = {{"time", _clock.Now().UnixSeconds()},
                       {"service", _service},
                       {"kind", kind},
                       {"name", name},
                       {"params", ToJson(params)}};
    _buffer += line.dump(-1, ' ', false, json::error_handler_t::replace);
    _buffer += '\n';
    if (++_buffered >= _bufferLimit) Flush();
}

// Analytics are fire-and-forget: a failed append drops its lines, once logged.
void FileAnalytics::Flush() {
    if (_buffer.empty()) return;
    const bool ok = Append(_file, _buffer);
    if (!ok && !_failing)
        Log::Error("Could not append analytics to " + _file.string() + ": " +
                   std::error_code(errno, std::generic_category()).message());
    _failing = !ok;
    _buffer.clear();
    _buffered = 0;
    if (ok) DropOldestPastLimit();
}

// The kept lines replace the file in one rename, so a crash leaves the old file or the new one.
void FileAnalytics::DropOldestPastLimit() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    if (error || size <= c_keptEvents * c_shortestLine) return;
    const std::string text = ReadAll(_file);
    const size_t start = StartOfLastLines(text, c_keptEvents);
    if (start == 0) return;
    const std::filesystem::path temp = _file.string() + ".tmp";
    std::filesystem::remove(temp, error);
    if (!Append(temp, text.substr(start))) {
        Log::Error("Could not trim the analytics file " + _file.string());
        std::filesystem::remove(temp, error);
        return;
    }
    std::filesystem::rename(temp, _file, error);
    if (error)
        Log::Error("Could not trim the analytics file " + _file.string() + ": " + error.message());
}
