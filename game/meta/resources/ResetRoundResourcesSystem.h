#pragma once
// Entering gameplay sets the round amounts to 0 for every type (and forgets the last banked round).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/meta/resources/ResourceService.h"

namespace Velmora {

class ResetRoundResourcesSystem final : public ecs::ReactiveSystem<MetaEntity>,
                                        public engine::di::Injectable<ResetRoundResourcesSystem> {
public:
    explicit ResetRoundResourcesSystem(Contexts& contexts);
    using ecs::ReactiveSystem<MetaEntity>::Execute;
    void Init(ResourceService& resourceService) { _resourceService = &resourceService; }

protected:
    bool Filter(MetaEntity* entity) override;
    void Execute(std::vector<MetaEntity*>& entities) override;

private:
    Contexts& _contexts;
    ResourceService* _resourceService = nullptr;
};

} // namespace Velmora
