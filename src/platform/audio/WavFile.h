// A WAV file's header, read and checked against the file itself: the RIFF size must be the
// file's, every chunk must end inside it, and the PCM format and data chunk must be there. What
// a sound clip needs to know before its samples are decoded.
#pragma once

#include <cstddef>
#include <filesystem>

struct WavFile {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    size_t frames = 0;  // samples per channel in the data chunk

    // Throws GameError saying what is wrong: unreadable, not a RIFF WAVE file, a size that does
    // not match the file (cut short or padded), no PCM format or no data.
    static WavFile ReadHeader(const std::filesystem::path& file);
};
