/*
 * Binds the haptics interface to a service instance built on the shared Contexts and the engine's
 * device module.
 */
#include "game/guidance/haptics/HapticFeedbackInstaller.h"

#include "ecsgen/Contexts.h"
#include "engine/core/Engine.h"
#include "game/guidance/haptics/DeviceHapticFeedbackService.h"
#include "game/guidance/haptics/EngineDeviceHaptics.h"

namespace Velmora {

void HapticFeedbackInstaller::InstallBindings(engine::di::Container& container) {
    engine::Engine& engine = GetEngine();
    auto& device = engine.GetModule<EngineDeviceHaptics>();
    // The service keeps a raw pointer to the device module, so the module must outlive it.
    container.Bind<IHapticFeedbackService>().FromInstance(
        std::make_shared<DeviceHapticFeedbackService>(Contexts::sharedInstance(), &device));
}

} // namespace Velmora
