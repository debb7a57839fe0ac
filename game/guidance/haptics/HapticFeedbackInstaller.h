#pragma once
// Binds IHapticFeedbackService to DeviceHapticFeedbackService over the engine's device haptics
// (a controller rumble in the window build when a controller is present; none headless).

#include <memory>

#include "engine/di/Installer.h"

namespace Velmora {

class IDeviceHaptics;

class HapticFeedbackInstaller final : public engine::di::MonoInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
