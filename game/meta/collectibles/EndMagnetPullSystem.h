#pragma once
// Every change of the round amounts ends the magnet pulls of all collectibles.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"

namespace Velmora {

class EndMagnetPullSystem final : public ecs::ReactiveSystem<MetaEntity>, public engine::di::Injectable<EndMagnetPullSystem> {
public:
    explicit EndMagnetPullSystem(Contexts& contexts);
    using ecs::ReactiveSystem<MetaEntity>::Execute;

protected:
    bool Filter(MetaEntity* entity) override;
    void Execute(std::vector<MetaEntity*>& entities) override;

private:
    Contexts& _contexts;
    std::vector<GameEntity*> _buffer;
};

} // namespace Velmora
