/*
 * Checks a pulse request against the HapticDisabled flag, translates its kind, records it as a
 * fact and then hands it to the device if there is one.
 */
#include "game/guidance/haptics/DeviceHapticFeedbackService.h"

#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"

namespace Velmora {

DeviceHapticType DeviceHapticFeedbackService::HapticFeedbackTypeToDeviceType(HapticFeedbcakType type) {
    switch (type) {
        case HapticFeedbcakType::LightImpact: return DeviceHapticType::LightImpact;
        case HapticFeedbcakType::MediumImpact: return DeviceHapticType::MediumImpact;
        case HapticFeedbcakType::HeavyImpact: return DeviceHapticType::HeavyImpact;
        case HapticFeedbcakType::Success: return DeviceHapticType::Success;
        case HapticFeedbcakType::Failure: return DeviceHapticType::Failure;
        case HapticFeedbcakType::Selection: return DeviceHapticType::Selection;
        case HapticFeedbcakType::Warning: return DeviceHapticType::Warning;
    }
    // The switch has no default, so a value outside the listed kinds ends here as None, and Haptic
    // drops it without a fact.
    return DeviceHapticType::None;
}

void DeviceHapticFeedbackService::Haptic(HapticFeedbcakType type) {
    if (_contexts.meta.isHapticDisabled()) return;
    const DeviceHapticType deviceType = HapticFeedbackTypeToDeviceType(type);
    if (deviceType == DeviceHapticType::None) return;
    // The fact carries the game's kind, not the device's, and comes before the device check, so it
    // is raised even when _device is null.
    _contexts.fact.CreateEntity()->AddHapticPlayed(type);
    if (_device) _device->Play(deviceType, false);
}

} // namespace Velmora
