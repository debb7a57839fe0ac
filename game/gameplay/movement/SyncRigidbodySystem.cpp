#include "game/gameplay/movement/SyncRigidbodySystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/physics/Rigidbody.h"

namespace Velmora {

SyncRigidbodySystem::SyncRigidbodySystem(Contexts& contexts)
    : _group(contexts.game.GetGroup(GameMatcher::RigidBody())) {}

void SyncRigidbodySystem::Execute() {
    _group.GetEntities(_buffer);
    for (GameEntity* entity : _buffer) Sync(*entity);
}

void SyncRigidbodySystem::Sync(GameEntity& entity) {
    engine::Rigidbody* body = entity.rigidBody()->value;
    if (!body) return;
    // A body at rest keeps its Position: a replaced one reads as a collectible arriving somewhere,
    // and each arrival is a lookup in the store.
    const engine::Vector3 position = body->Position();
    if (!entity.hasPosition() || entity.position()->value != position) entity.ReplacePosition(position);
    entity.ReplaceRotation(body->Rotation());
    entity.ReplaceVelocity(body->Velocity());
}

} // namespace Velmora
