#include "game/gameplay/camera/PlayerCameraPosition.h"

#include "ecsgen/Contexts.h"
#include "engine/scene/Transform.h"

namespace Velmora {

void PlayerCameraPosition::LateUpdate() {
    GameEntity* player = _contexts->game.playerEntity();
    if (!player || !player->hasTransform()) return;
    // The ragdoll's root body stands in for the character once the ragdoll exists; until then the
    // character's own object is that point.
    const engine::Vector3 p = player->transform()->instance->Position();
    engine::Vector3 b = p + engine::math::Forward * 10.0f;
    engine::Vector3 fb = engine::math::Forward;
    if (GameEntity* basket = _contexts->game.basketEntity(); basket && basket->hasTransform()) {
        b = basket->transform()->instance->Position();
        fb = basket->transform()->instance->Forward();
    }
    const engine::Vector3 a = b - fb * lookBehindBasketAmount + engine::Vector3(0, 0, 1);
    engine::Vector3 v = a - p;
    v.y = 0;
    v = engine::math::Magnitude(v) > 1e-5f ? engine::math::Normalize(v) : engine::Vector3(0);
    GetTransform().SetPosition(p - v * cameraDistance + engine::Vector3(0, cameraHeight, 0));
}

} // namespace Velmora
