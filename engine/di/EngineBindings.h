#pragma once
// The engine's services as bindings, so that game code receives them by injection instead of
// reaching for a process-wide engine. Every root container made by a SceneContext gets them before
// its installers run; child containers see them through their parent. Containers made in code
// (tests) call BindEngineServices themselves.
//
// Bound as instances of the engine that built the scene:
//   engine::Engine         the engine itself: its modules (tweens, physics, debug lines, the
//                          preferences file) and its configuration (folders, device language)
//   engine::Time           clocks and time scale
//   engine::TaskScheduler  waits and spawned tasks
//   engine::SceneManager   scene loads and unloads, objects
//   engine::AssetDatabase  configuration assets and templates
//   engine::Input          pointer and key state
//   engine::Random         the seeded random generator
//   engine::TypeRegistry   data types and their fields
//   engine::DevConsole     the developer console command holders register with
// The log (engine::Log) holds no engine state and is used directly.

namespace engine {
class Engine;
}

namespace engine::di {

class Container;

void BindEngineServices(Container& container, Engine& engine);

} // namespace engine::di
