#pragma once
// The bound haptics: maps the game's kind to the device's (HapticFeedbackTypeToDeviceType) and plays
// it on the device layer without the plain-vibration fallback, unless haptics are switched off.
// Every pulse played raises a HapticPlayed fact.

#include "game/guidance/haptics/DeviceHaptics.h"
#include "game/shared/IHapticFeedbackService.h"

namespace Velmora {

class Contexts;

class DeviceHapticFeedbackService final : public IHapticFeedbackService {
public:
    // `device` may be null (no device: pulses only raise their facts).
    DeviceHapticFeedbackService(Contexts& contexts, IDeviceHaptics* device) : _contexts(contexts), _device(device) {}

    void Haptic(HapticFeedbcakType type) override;
    static DeviceHapticType HapticFeedbackTypeToDeviceType(HapticFeedbcakType type);

private:
    Contexts& _contexts;
    IDeviceHaptics* _device;
};

} // namespace Velmora
