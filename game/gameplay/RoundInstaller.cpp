/*
 * Fills the scene's container for injection into the round's code: parts the engine already owns
 * are bound as existing instances, while the ball, enemy and ragdoll services are left to the
 * container to build.
 */
#include "game/gameplay/RoundInstaller.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/balls/BallService.h"
#include "game/gameplay/camera/CameraService.h"
#include "game/gameplay/enemy/EnemyService.h"
#include "game/gameplay/ragdoll/RagdollCommands.h"

namespace Velmora {
namespace {

// The first binding wins: a type the container already resolves keeps its instance and the
// engine's own is not bound over it.
template <typename T> void BindOnce(engine::di::Container& container, T& instance) {
    if (!container.HasBinding<T>()) container.Bind<T>().FromInstance(instance);
}

} // namespace

void RoundInstaller::InstallBindings(engine::di::Container& container) {
    engine::Engine& engine = GetEngine();
    BindOnce(container, engine.GetModule<engine::PhysicsWorld>());
    BindOnce(container, engine.GetModule<engine::Physics2DWorld>());
    BindOnce(container, engine.GetInput());
    BindOnce(container, engine.GetTime());
    BindOnce(container, engine.GetRandom());
    // Built by hand because it needs the authored camera pointer, which may be null.
    container.Bind<CameraService>().FromInstance(std::make_shared<CameraService>(mainCamera));
    container.Bind<BallService>().AsSingle();
    container.Bind<EnemyService>().AsSingle();
    container.Bind<RagdollCommands>().AsSingle().NonLazy();
}

} // namespace Velmora
