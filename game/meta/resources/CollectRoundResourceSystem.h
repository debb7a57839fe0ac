#pragma once
// A won level banks its round amounts, one ResourceService.Add per type (each one saved), and the
// player's pickups are written as taken; a failed level banks nothing and leaves them to be taken again.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/meta/resources/ResourceService.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class CollectRoundResourceSystem final : public ecs::ReactiveSystem<MetaEntity>,
                                         public engine::di::Injectable<CollectRoundResourceSystem> {
public:
    explicit CollectRoundResourceSystem(Contexts& contexts);
    using ecs::ReactiveSystem<MetaEntity>::Execute;
    void Init(ResourceService& resourceService, IStorageService& storage) {
        _resourceService = &resourceService;
        _storage = &storage;
    }

protected:
    bool Filter(MetaEntity* entity) override;
    void Execute(std::vector<MetaEntity*>& entities) override;

private:
    Contexts& _contexts;
    ResourceService* _resourceService = nullptr;
    IStorageService* _storage = nullptr;
};

} // namespace Velmora
