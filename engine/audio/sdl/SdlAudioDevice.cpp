#include "engine/audio/sdl/SdlAudioDevice.h"

#include <cstdio>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/Mixer.h"

#if !defined(__EMSCRIPTEN__) && defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

// ALSA's library (under SDL's alsa driver) writes its own complaints straight to stderr when a machine
// has no sound card: a dozen "ALSA lib ... cannot find card" lines that SDL does not let us turn off.
// While SDL opens and closes audio, stderr goes to /dev/null; the module says in one line of its own
// when the game plays silently. Only SDL's audio calls run in that window (at start-up and at exit,
// on the main thread), so no line of ours is lost.
class QuietStderr {
public:
#if !defined(__EMSCRIPTEN__) && defined(__unix__)
    QuietStderr() {
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (_saved < 0) return;
        std::fflush(stderr);
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
    }

private:
    int _saved = -1;
#endif
};

} // namespace

SdlAudioDevice::~SdlAudioDevice() {
    if (!_device && !_initialised) return;
    const QuietStderr quiet;
    if (_device) SDL_CloseAudioDevice(_device);
    if (_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open(Mixer& mixer) {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    _initialised = true;
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.OutputRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024; // ~23 ms: short enough for a tap to sound at once
    wanted.callback = &SdlAudioDevice::Pull;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    _mixer = &mixer;
    // No changes allowed: SDL converts to what the output wants, so the mixer stays in one format.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (!_device) return false;
    const char* driver = SDL_GetCurrentAudioDriver();
    _description = fmt::format("SDL audio: {}, {} Hz", driver ? driver : "unknown", got.freq);
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioDevice::Lock() {
    if (_device) SDL_LockAudioDevice(_device);
}

void SdlAudioDevice::Unlock() {
    if (_device) SDL_UnlockAudioDevice(_device);
}

bool SdlAudioDevice::Running() const {
    return _device && SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_PLAYING;
}

void SdlAudioDevice::Pull(void* self, unsigned char* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    device._mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

} // namespace engine
