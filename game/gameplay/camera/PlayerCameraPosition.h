#pragma once
// Camera-rig target: stands behind the player on the line from the player towards a point
// lookBehindBasketAmount behind the basket, cameraDistance back and cameraHeight up. The player's
// point is the ragdoll's root bone, so the camera follows a knocked-down character where it lies.
// It never stands behind a wall that hides the player: a wall (a Default-layer collider) across the
// sight line from the player's body to that spot brings the spot in over the floor to wallMargin in
// front of the wall; a low rail the camera looks over does not.
// Moves after every other per-frame work; does nothing while there is no player.

#include "engine/di/Container.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Behaviour.h"
#include "ecsgen/Contexts.h"

namespace Velmora {

class PlayerCameraPosition final : public engine::Behaviour, public engine::di::Injectable<PlayerCameraPosition> {
public:
    static constexpr float BodyHeight = 1.0f; // above the player's feet: where a wall would hide it

    float cameraHeight = 9;
    float cameraDistance = 8;
    float lookBehindBasketAmount = 5;
    float wallMargin = 0.5f;

    void Init(Contexts& contexts, engine::PhysicsWorld& world) {
        _contexts = &contexts;
        _world = &world;
    }

protected:
    void LateUpdate() override;

private:
    Contexts* _contexts = nullptr;
    engine::PhysicsWorld* _world = nullptr;
};

} // namespace Velmora
