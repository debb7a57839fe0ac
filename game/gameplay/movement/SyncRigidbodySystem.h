#pragma once
// Copies every rigid body's pose and velocity into Position, Rotation and Velocity (replacements, so
// listeners hear of them), right after the physics step.

#include <vector>

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"

namespace Velmora {

class SyncRigidbodySystem final : public ecs::IExecuteSystem {
public:
    explicit SyncRigidbodySystem(Contexts& contexts);
    void Execute() override;
    static void Sync(GameEntity& entity);

private:
    ecs::TypedGroup<GameEntity> _group;
    std::vector<GameEntity*> _buffer;
};

} // namespace Velmora
