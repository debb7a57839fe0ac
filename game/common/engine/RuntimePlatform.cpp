/*
 * Picks the platform by preprocessor branch, so a given build returns one constant, and registers
 * the names by which authored data refers to the values.
 */
#include "game/common/engine/RuntimePlatform.h"

#include "engine/data/TypeRegistry.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Velmora {

RuntimePlatform CurrentPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    // This branch must precede the plain Apple one, which also matches iOS builds and would report
    // them as OSXPlayer.
    return RuntimePlatform::IPhonePlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    // A target that matches none of the branches above also reports LinuxPlayer.
    return RuntimePlatform::LinuxPlayer;
#endif
}

void RegisterRuntimePlatformEnum(engine::TypeRegistry& registry) {
    // Data files spell these strings, so renaming one breaks the assets that use it.
    registry.Enum<RuntimePlatform>("RuntimePlatform", {{"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                                                       {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
                                                       {"OSXPlayer", RuntimePlatform::OSXPlayer},
                                                       {"Android", RuntimePlatform::Android},
                                                       {"IPhonePlayer", RuntimePlatform::IPhonePlayer}});
}

} // namespace Velmora
