// The analytics stand-in: reports become JSON lines appended to analytics.jsonl in the data
// folder, one object a line with the time, the service, the kind, the name and the parameters.
// Several services may share the file; each line says which one it came from. The file keeps
// the last c_keptEvents lines: older ones are dropped as new ones come.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/services/IAnalytics.h"

class FileAnalytics final : public IAnalytics {
public:
    static constexpr const char* DefaultFileName = "analytics.jsonl";
    static constexpr size_t c_keptEvents = 10'000;

    // Reports are kept in memory and appended when flushed, when `bufferLimit` are waiting, and
    // when the sink closes.
    FileAnalytics(std::filesystem::path file, std::string service, const Clock& clock,
                  size_t bufferLimit = 32);
    ~FileAnalytics() override;
    FileAnalytics(const FileAnalytics&) = delete;
    FileAnalytics& operator=(const FileAnalytics&) = delete;

    void ReportEvent(const std::string& name, const AnalyticsParams& params) override;
    void ReportRevenue(double amount, const std::string& currency) override;
    void Flush() override;

private:
    void Add(const char* kind, const std::string& name, const AnalyticsParams& params);
    void DropOldestPastLimit() const;

    std::filesystem::path _file;
    std::string _service;
    const Clock& _clock;
    size_t _bufferLimit;
    std::string _buffer;  // whole lines waiting to be appended
    size_t _buffered = 0;
    bool _failing = false;
};
