/*
 * Prepares the entity and navigation agent of a newly made opponent, the entity first, so that
 * part happens even when the field names no settings.
 */
#include "game/gameplay/enemy/EnemyViewBehaviour.h"

#include "ecsgen/Entities.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/ecs/binding/SceneObjectEntity.h"
#include "game/gameplay/enemy/EnemyService.h"

namespace Velmora {

void EnemyViewBehaviour::OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) {
    GameEntity* entity = binding.Entity();
    // The entity may arrive with a stack already, and its old contents must not carry over.
    if (entity->hasBallStack()) entity->ReplaceBallStack({});
    else entity->AddBallStack({});
    if (!entity->hasMoving()) entity->AddMoving(0);
    const EnemyConfig* config = EnemyService::FieldEnemyConfig(contexts);
    engine::NavMeshAgent* agent = GetSceneObject().GetComponent<engine::NavMeshAgent>();
    if (!config || !agent) return;
    if (config->speed > 0) agent->speed = config->speed;
    if (config->acceleration > 0) agent->acceleration = config->acceleration;
    // Comes after both writes, so the agent is told once about the final values.
    agent->ParametersChanged();
}

} // namespace Velmora
