// Numbers as people type them on the command line and in scripts: the whole text must be the
// number, and only finite values count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class NumberText {
public:
    // The longest run a flag or a script line may ask for (about 116 days of game time), so that
    // its frame count stays far inside 64 bits.
    static constexpr double c_maxSeconds = 10'000'000;
    static constexpr int64_t c_maxFrames = 600'000'000;

    static std::optional<int32_t> Int(std::string_view text);
    static std::optional<int64_t> Int64(std::string_view text);
    static std::optional<uint32_t> UInt(std::string_view text);
    static std::optional<double> Double(std::string_view text);
    // A length of time or of frames from 0 up to the limits above.
    static std::optional<double> Seconds(std::string_view text);
    static std::optional<int64_t> Frames(std::string_view text);
    // What a refused length says about the range it must fall in, e.g. "(0 to 10000000)".
    static std::string SecondsRange();
    static std::string FramesRange();
};
