#pragma once
// The window build's audio output: SDL2's own audio device (mono float samples at 44.1 kHz), pulling
// the engine's mixer from SDL's audio callback. In the browser SDL's output is a Web Audio context,
// which the browser keeps suspended until the page's first tap or click; Running() reports it.

#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice final : public IAudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool Open(Mixer& mixer) override;
    void Lock() override;
    void Unlock() override;
    bool Running() const override;
    const char* Describe() const override { return _description.c_str(); }

private:
    static void Pull(void* self, unsigned char* stream, int bytes);

    Mixer* _mixer = nullptr;
    unsigned _device = 0; // SDL_AudioDeviceID
    bool _initialised = false;
    std::string _description;
};

} // namespace engine
