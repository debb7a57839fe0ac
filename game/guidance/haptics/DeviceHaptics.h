#pragma once
// The device layer of haptics: pulse kinds as the device package numbers them, and a player of
// pulses. The window build plays a short controller rumble when a game controller is present;
// headless builds have no device and play nothing.

#include <cstdint>

namespace Velmora {

enum class DeviceHapticType : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};

class IDeviceHaptics {
public:
    virtual ~IDeviceHaptics() = default;
    // `allowFallbackVibration` false: no plain vibration where the kind has no pattern.
    virtual void Play(DeviceHapticType type, bool allowFallbackVibration) = 0;
};

} // namespace Velmora
