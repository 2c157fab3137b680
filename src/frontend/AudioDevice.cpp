#include "frontend/AudioDevice.h"

#include <string>

#include <SDL.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace {
// Samples per callback: about 23 ms at 22050 Hz, short enough that a voice starts with its cue.
constexpr Uint16 c_bufferSamples = 512;
}  // namespace

AudioDevice::AudioDevice(AudioMixer& mixer, int sampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    _started = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = c_bufferSamples;
    want.callback = &AudioDevice::Fill;
    want.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the card wants, so the mixer's format holds.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (_device == 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

AudioDevice::~AudioDevice() {
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Fill(void* mixer, uint8_t* stream, int bytes) {
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream),
                                         size_t(bytes) / sizeof(int16_t));
}
