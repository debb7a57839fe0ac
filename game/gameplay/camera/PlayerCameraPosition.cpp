#include "game/gameplay/camera/PlayerCameraPosition.h"

#include <algorithm>

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "engine/physics/PhysicsHits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "game/gameplay/ragdoll/RagdollGetUpBehaviour.h"

namespace Velmora {

void PlayerCameraPosition::LateUpdate() {
    GameEntity* player = _contexts->game.playerEntity();
    if (!player || !player->hasTransform()) return;
    engine::Vector3 p = player->transform()->instance->Position();
    if (player->hasRagdoll() && player->ragdoll()->ragdollGetUp && player->ragdoll()->ragdollGetUp->ragdollRigidbody) {
        // The root bone stands at hip height: the camera keeps to the feet's level, below it.
        const engine::Vector3 bone = player->ragdoll()->ragdollGetUp->ragdollRigidbody->GetTransform().Position();
        p = engine::Vector3(bone.x, p.y, bone.z);
    }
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
    float back = cameraDistance;
    // The sight line from the player's body up to the spot: a wall across it would hide the player,
    // so the spot comes in over the floor to just in front of that wall.
    const engine::Vector3 body = p + engine::Vector3(0, BodyHeight, 0);
    const engine::Vector3 sight = p - v * back + engine::Vector3(0, cameraHeight, 0) - body;
    const float length = engine::math::Magnitude(sight);
    engine::RaycastHit hit;
    if (_world && length > 1e-5f &&
        _world->Raycast(body, sight / length, length, engine::Layers::GetMask({"Default"}), hit))
        back = std::max(0.0f, back * hit.distance / length - wallMargin);
    GetTransform().SetPosition(p - v * back + engine::Vector3(0, cameraHeight, 0));
}

} // namespace Velmora
