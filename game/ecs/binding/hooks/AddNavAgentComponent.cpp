/*
 * Lends the scene object's NavMeshAgent to the entity for as long as the two are bound.
 */
#include "game/ecs/binding/hooks/AddNavAgentComponent.h"

#include "ecsgen/Entities.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddNavAgentComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    auto* agent = binding.GetSceneObject().GetComponent<engine::NavMeshAgent>();
    // An object without an agent leaves the entity without NavAgent, a case OnEntityDestroyed has
    // to allow for.
    if (!agent) {
        engine::Log::Error("AddNavAgentComponent: '{}' has no navigation agent",
                           binding.GetSceneObject().Name());
        return;
    }
    binding.Entity()->AddNavAgent(agent);
}

void AddNavAgentComponent::OnEntityDestroyed(Contexts&, SceneObjectEntity& binding) {
    GameEntity* entity = binding.Entity();
    // False when creation found no agent, so there is nothing to remove.
    if (entity->hasNavAgent()) entity->RemoveNavAgent();
}

} // namespace Velmora
