/*
 * Copies the basket's position onto this object in each Update, and keeps the last position when
 * the player, basket or basket transform is absent.
 */
#include "game/gameplay/camera/BasketCameraLookAt.h"

#include "ecsgen/Contexts.h"
#include "engine/scene/Transform.h"

namespace Velmora {

void BasketCameraLookAt::Update() {
    if (!_contexts->game.playerEntity()) return;
    GameEntity* basket = _contexts->game.basketEntity();
    if (basket && basket->hasTransform()) GetTransform().SetPosition(basket->transform()->instance->Position());
}

} // namespace Velmora
