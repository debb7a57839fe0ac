/*
 * Binds the engine and its services as existing objects; the container refers to them without
 * owning or deleting them, so the engine must outlive its use of them.
 */
#include "engine/di/EngineBindings.h"

#include "engine/console/DevConsole.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"

namespace engine::di {

// Call it once per container: a second call would leave two matches for each type, and resolving
// one would throw.
void BindEngineServices(Container& container, Engine& engine) {
    container.Bind<Engine>().FromInstance(engine);
    container.Bind<Time>().FromInstance(engine.GetTime());
    container.Bind<TaskScheduler>().FromInstance(engine.Scheduler());
    container.Bind<SceneManager>().FromInstance(engine.Scenes());
    container.Bind<AssetDatabase>().FromInstance(engine.Assets());
    container.Bind<Input>().FromInstance(engine.GetInput());
    container.Bind<Random>().FromInstance(engine.GetRandom());
    container.Bind<TypeRegistry>().FromInstance(engine.Types());
    container.Bind<DevConsole>().FromInstance(engine.GetModule<DevConsole>());
}

} // namespace engine::di
