#include "platform/services/FileAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

using nlohmann::json;

namespace {
json ToJson(const AnalyticsParams& params) {
    json out = json::object();
    for (const auto& [name, value] : params)
        std::visit([&out, &name](const auto& v) { out[name] = v; }, value);
    return out;
}

// One write of whole lines to a file opened for appending, so lines of several sinks never mix.
bool Append(const std::filesystem::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ok = ::close(fd) == 0 && ok;
    return ok;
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
}
