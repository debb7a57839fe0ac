#pragma once
// A character touching a resource collectible takes it: the first contact handled in a step wins,
// later ones skip it (Collected, with the character as owner).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"

namespace Velmora {

class PickCollectibleSystem final : public ecs::ReactiveSystem<InputEntity>, public engine::di::Injectable<PickCollectibleSystem> {
public:
    explicit PickCollectibleSystem(Contexts& contexts);
    using ecs::ReactiveSystem<InputEntity>::Execute;

protected:
    bool Filter(InputEntity* entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
};

} // namespace Velmora
