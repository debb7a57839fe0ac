/*
 * Turns a pulse kind into a strength and a length in seconds and hands both to the engine's
 * rumble. Success, for example, becomes strength 0.6 for 0.12 seconds.
 */
#include "game/guidance/haptics/EngineDeviceHaptics.h"

#include "engine/platform/Rumble.h"

namespace Velmora {

EngineDeviceHaptics::Pattern EngineDeviceHaptics::PatternOf(DeviceHapticType type) {
    switch (type) {
        case DeviceHapticType::Selection: return {0.2f, 0.02f};
        case DeviceHapticType::Success: return {0.6f, 0.12f};
        case DeviceHapticType::Warning: return {0.7f, 0.1f};
        case DeviceHapticType::Failure: return {0.9f, 0.18f};
        case DeviceHapticType::LightImpact: return {0.3f, 0.04f};
        case DeviceHapticType::MediumImpact: return {0.55f, 0.06f};
        case DeviceHapticType::HeavyImpact: return {0.85f, 0.08f};
        case DeviceHapticType::None: break;
    }
    return {0, 0};
}

// The fallback flag is ignored, since each kind but None has its own pattern. None yields zero
// seconds and stops before the rumble is reached.
void EngineDeviceHaptics::Play(DeviceHapticType type, bool) {
    const Pattern pattern = PatternOf(type);
    if (pattern.seconds <= 0) return;
    engine::Rumble::Of(_engine).Play(pattern.strength, pattern.seconds);
}

} // namespace Velmora
