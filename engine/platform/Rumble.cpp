/*
 * Clamps and forwards a rumble to the plugged-in device, counting only those it accepts.
 */
#include "engine/platform/Rumble.h"

#include <algorithm>

namespace engine {

bool Rumble::Play(float strength, float seconds) {
    if (!_device || seconds <= 0) return false;
    if (!_device->Rumble(std::clamp(strength, 0.0f, 1.0f), seconds)) return false;
    ++_played;
    return true;
}

} // namespace engine
