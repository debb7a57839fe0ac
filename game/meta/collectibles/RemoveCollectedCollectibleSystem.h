#pragma once
// A collectible the player took before in this zone and level does not come back: its scene object
// is destroyed when it gains Collectible and Position (nothing when persistentCollectibles is off).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/meta/collectibles/CollectibleConfig.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class RemoveCollectedCollectibleSystem final : public ecs::ReactiveSystem<GameEntity>, public engine::di::Injectable<RemoveCollectedCollectibleSystem> {
public:
    explicit RemoveCollectedCollectibleSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;
    void Init(CollectibleConfig& config, IStorageService& storage) {
        _config = &config;
        _storage = &storage;
    }

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    CollectibleConfig* _config = nullptr;
    IStorageService* _storage = nullptr;
};

} // namespace Velmora
