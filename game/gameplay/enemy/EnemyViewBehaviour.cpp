#include "game/gameplay/enemy/EnemyViewBehaviour.h"

#include "ecsgen/Entities.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void EnemyViewBehaviour::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    GameEntity* entity = binding.Entity();
    if (entity->hasBallStack()) entity->ReplaceBallStack({});
    else entity->AddBallStack({});
    if (!entity->hasMoving()) entity->AddMoving(0);
}

} // namespace Velmora
