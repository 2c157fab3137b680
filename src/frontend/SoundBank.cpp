#include "frontend/SoundBank.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <SDL.h>

#include "platform/audio/AudioIndex.h"
#include "platform/audio/WavFile.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"

namespace {
// The recorded samples in 16-bit mono at `rate`; none when SDL cannot convert them.
std::optional<std::vector<int16_t>> Convert(const SDL_AudioSpec& recorded, const Uint8* data,
                                            Uint32 bytes, int rate) {
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, recorded.format, recorded.channels, recorded.freq,
                                         AUDIO_S16SYS, 1, rate);
    if (needed < 0) return std::nullopt;
    std::vector<Uint8> buffer(size_t(bytes) * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), data, bytes);
    cvt.buf = buffer.data();
    cvt.len = int(bytes);
    if (needed > 0 && SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
    const size_t converted = needed > 0 ? size_t(cvt.len_cvt) : bytes;
    std::vector<int16_t> samples(converted / sizeof(int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
    return samples;
}

// The WAV's samples as 16-bit mono at `rate`, whatever format the file has; none when SDL
// cannot read or convert it (SDL_GetError says why).
std::optional<std::vector<int16_t>> ReadWav(const std::filesystem::path& file, int rate) {
    SDL_AudioSpec recorded;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &recorded, &data, &bytes)) return std::nullopt;
    auto samples = Convert(recorded, data, bytes, rate);
    SDL_FreeWAV(data);
    return samples;
}
}  // namespace

SoundBank::SoundBank(const std::filesystem::path& folder) {
    const AudioIndex index = AudioIndex::Read(folder);
    _sampleRate = index.sampleRate;
    for (const AudioIndex::Clip& clip : index.clips) Add(clip.name, clip.file);
}

void SoundBank::Add(const std::string& name, const std::filesystem::path& file) {
    // SDL plays a cut or mislabelled file as far as it goes; the header check refuses it whole,
    // as the asset check does.
    try {
        WavFile::ReadHeader(file);
    } catch (const GameError& e) {
        Log::Error(e.what());
        return;
    }
    auto samples = ReadWav(file, _sampleRate);
    if (!samples) {
        Log::Error("Cannot read the sound " + file.string() + ": " + SDL_GetError());
        return;
    }
    _clips[name] = std::make_shared<const AudioClip>(AudioClip{std::move(*samples)});
}
