// The sound card: opens SDL's default output for mono 16-bit samples at the clips' rate and has
// the mixer fill it from SDL's audio thread. Where there is no sound device (no sound server, a
// virtual display) it logs why and the game plays on in silence.
#pragma once

#include <cstdint>

class AudioMixer;

class AudioDevice {
public:
    AudioDevice(AudioMixer& mixer, int sampleRate);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return _device != 0; }

private:
    static void Fill(void* mixer, uint8_t* stream, int bytes);

    uint32_t _device = 0;
    bool _started = false;
};
