/*
 * Copies the player's position in each Update; without a player or its transform the object stays
 * where it was.
 */
#include "game/gameplay/camera/PlayerCameraLookAt.h"

#include "ecsgen/Contexts.h"
#include "engine/scene/Transform.h"

namespace Velmora {

void PlayerCameraLookAt::Update() {
    GameEntity* player = _contexts->game.playerEntity();
    if (player && player->hasTransform()) GetTransform().SetPosition(player->transform()->instance->Position());
}

} // namespace Velmora
