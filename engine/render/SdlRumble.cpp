/*
 * Plays pulses on the first game controller that opens, keeping its handle between calls and
 * searching again once it has been detached.
 */
#include "engine/render/SdlRumble.h"

#include <SDL.h>

namespace engine {

SdlRumble::SdlRumble() { _initialised = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

SdlRumble::~SdlRumble() {
    // The controller must be closed while its subsystem is still running.
    if (_controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(_controller));
    if (_initialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlRumble::Rumble(float strength, float seconds) {
    if (!_initialised) return false;
    auto* controller = static_cast<SDL_GameController*>(_controller);
    if (controller && !SDL_GameControllerGetAttached(controller)) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    for (int i = 0; !controller && i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
    _controller = controller;
    if (!controller) return false;
    // Strength must lie in 0 to 1 to fit 16 bits: 0.5 gives 32767 for both motors, and 0.25
    // seconds becomes 250 ms.
    const auto level = static_cast<Uint16>(strength * 0xFFFF);
    return SDL_GameControllerRumble(controller, level, level, static_cast<Uint32>(seconds * 1000)) == 0;
}

} // namespace engine
