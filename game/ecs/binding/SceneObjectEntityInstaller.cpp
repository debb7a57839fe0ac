/*
 * Turns a compile-time list of hook classes into container bindings. The list type carries the
 * class names only, and the binding template unpacks it, checks each class while compiling and
 * registers it under the shared ISceneObjectEntity interface. A mistake in the list therefore
 * stops the build instead of showing up in a running scene.
 */
#include "game/ecs/binding/SceneObjectEntityInstaller.h"

#include <type_traits>

#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/EntityProcessorService.h"
#include "game/ecs/binding/hooks/AddAnimatorComponent.h"
#include "game/ecs/binding/hooks/AddBallMagnetComponent.h"
#include "game/ecs/binding/hooks/AddBallSpawnPointComponent.h"
#include "game/ecs/binding/hooks/AddBasketComponent.h"
#include "game/ecs/binding/hooks/AddBasketObjectComponent.h"
#include "game/ecs/binding/hooks/AddCharacterControllerComponent.h"
#include "game/ecs/binding/hooks/AddCollectibleComponent.h"
#include "game/ecs/binding/hooks/AddCollectibleMagnetComponent.h"
#include "game/ecs/binding/hooks/AddColliderComponent.h"
#include "game/ecs/binding/hooks/AddEnemyComponent.h"
#include "game/ecs/binding/hooks/AddEnemyShootingPointComponent.h"
#include "game/ecs/binding/hooks/AddEnemySpawnPointComponent.h"
#include "game/ecs/binding/hooks/AddNavAgentComponent.h"
#include "game/ecs/binding/hooks/AddPickableBallComponent.h"
#include "game/ecs/binding/hooks/AddPlayerSpawnPointComponent.h"
#include "game/ecs/binding/hooks/AddRigidBodyComponent.h"
#include "game/ecs/binding/hooks/AddScoreDetectorComponent.h"

namespace Velmora {
namespace {

// Empty tag that carries a pack of types; passing an object of it lets BindProcessors deduce the
// pack.
template <typename... Processors> struct ProcessorTypeList {};

// Every class of the game that is an entity hook and not a scene behaviour, in binding order: the one
// list of them (a new processor is added here and nowhere else).
using GameProcessors = ProcessorTypeList<
    AddAnimatorComponent, AddBallMagnetComponent, AddPickableBallComponent, AddBasketComponent,
    AddBasketObjectComponent, AddCollectibleComponent, AddCollectibleMagnetComponent, AddEnemyComponent,
    AddEnemyShootingPointComponent, AddNavAgentComponent, AddColliderComponent, AddRigidBodyComponent,
    AddCharacterControllerComponent, AddScoreDetectorComponent, AddBallSpawnPointComponent,
    AddEnemySpawnPointComponent, AddPlayerSpawnPointComponent>;

// The second parameter is unnamed because only its type matters. The comma fold at the end runs
// from left to right, so reordering GameProcessors reorders the bindings.
template <typename... Processors>
void BindProcessors(engine::di::Container& container, ProcessorTypeList<Processors...>) {
    static_assert((std::is_base_of_v<ISceneObjectEntity, Processors> && ...), "processors are entity hooks");
    // Hooks such as AddBallComponent hold authored fields of their own object; a single shared
    // instance would have just one set of them.
    static_assert((!std::is_base_of_v<engine::Behaviour, Processors> && ...),
                  "behaviours are hooks of their own object, not shared processors");
    static_assert(((!Processors::Name.empty()) && ...), "a shared processor has a name");
    (container.Bind<ISceneObjectEntity>().To<Processors>().AsSingle(), ...);
}

} // namespace

void SceneObjectEntityInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<EntityProcessorService>().AsSingle();
    BindProcessors(container, GameProcessors{});
}

} // namespace Velmora
