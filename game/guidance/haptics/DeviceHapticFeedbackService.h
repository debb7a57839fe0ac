#pragma once
// The bound haptics: maps the game's kind to the device's (HapticFeedbackTypeToDeviceType) and plays
// it on the device layer without the plain-vibration fallback, unless haptics are switched off.

#include "game/guidance/haptics/DeviceHaptics.h"
#include "game/shared/IHapticFeedbackService.h"

namespace Velmora {

class Contexts;
class RoundEvents;

class DeviceHapticFeedbackService final : public IHapticFeedbackService {
public:
    // `device` may be null (no device: pulses are only recorded).
    DeviceHapticFeedbackService(Contexts& contexts, RoundEvents& roundEvents, IDeviceHaptics* device)
        : _contexts(contexts), _roundEvents(roundEvents), _device(device) {}

    void Haptic(HapticFeedbcakType type) override;
    static DeviceHapticType HapticFeedbackTypeToDeviceType(HapticFeedbcakType type);

private:
    Contexts& _contexts;
    RoundEvents& _roundEvents;
    IDeviceHaptics* _device;
};

} // namespace Velmora
