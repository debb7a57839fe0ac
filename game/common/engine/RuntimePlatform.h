#pragma once
// The platform the game runs on, as authored data names it ("platforms": ["Android", "IPhonePlayer"]).
// Chosen when the game is compiled; the headless and desktop builds are LinuxPlayer.

namespace engine {
class TypeRegistry;
}

namespace Velmora {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

RuntimePlatform CurrentPlatform();

void RegisterRuntimePlatformEnum(engine::TypeRegistry& registry);

} // namespace Velmora
