// Numbers as people type them on the command line and in scripts: the whole text must be the
// number, and only finite values count.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class NumberText {
public:
    static std::optional<int32_t> Int(std::string_view text);
    static std::optional<int64_t> Int64(std::string_view text);
    static std::optional<uint32_t> UInt(std::string_view text);
    static std::optional<double> Double(std::string_view text);
};
