#pragma once
// Keys show only on every numLevelsForKeys-th level and while fewer than 3 are banked; otherwise a
// key collectible is hidden when its Resource is added (decided once per key).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/flow/levels/LevelService.h"
#include "game/meta/collectibles/CollectibleConfig.h"
#include "game/meta/resources/ResourceService.h"

namespace Velmora {

class EnableKeySystem final : public ecs::ReactiveSystem<GameEntity>, public engine::di::Injectable<EnableKeySystem> {
public:
    explicit EnableKeySystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;
    void Init(CollectibleConfig& config, LevelService& levelService, ResourceService& resourceService) {
        _config = &config;
        _levelService = &levelService;
        _resourceService = &resourceService;
    }
    // Whether keys show after `completedLevels` levels with `bankedKeys` keys.
    static bool KeysShow(int completedLevels, int numLevelsForKeys, int bankedKeys);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    CollectibleConfig* _config = nullptr;
    LevelService* _levelService = nullptr;
    ResourceService* _resourceService = nullptr;
};

} // namespace Velmora
