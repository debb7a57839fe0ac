#pragma once
// Rumble through the first SDL game controller that can rumble. Opens controllers lazily, so a
// controller plugged in later is found at the next pulse; without one nothing plays.

#include "engine/platform/Rumble.h"

namespace engine {

class SdlRumble final : public IRumbleDevice {
public:
    SdlRumble();
    ~SdlRumble() override;
    bool Rumble(float strength, float seconds) override;

private:
    void* _controller = nullptr; // SDL_GameController
    bool _initialised = false;
};

} // namespace engine
