#pragma once
// Remembers the collectibles the player takes (not the opponent's), by zone, level and position:
// "vlm.collectible_1_4_(2.500, 0.000, -7.125)" = true. Nothing when persistentCollectibles is off.
// The key is the one noted when the collectible appeared (CollectibleKey: its authored place), so a
// magnet's pull before the pickup does not change it. A pickup is only noted in RoundCollectibles; Bank writes the keys when the round's amounts are banked
// (a win), so a lost level leaves its collectibles to be taken again.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/meta/collectibles/CollectibleConfig.h"
#include "game/shared/storage/IStorageService.h"
#include "game/shared/storage/SaveKeys.h"
#include <string>

#include "engine/math/Math.h"

namespace Velmora {

class SaveCollectedCollectibleSystem final : public ecs::ReactiveSystem<GameEntity>, public engine::di::Injectable<SaveCollectedCollectibleSystem> {
public:
    explicit SaveCollectedCollectibleSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;
    void Init(CollectibleConfig& config, IStorageService& storage) {
        _config = &config;
        _storage = &storage;
    }
    // Writes the round's noted pickups to the store and forgets them.
    static void Bank(Contexts& contexts, IStorageService& storage);
    // The stored key of a collectible at `position` in the current zone and level ("" without them).
    static std::string KeyOf(const Contexts& contexts, const engine::Vector3& position);
    // The same, written into `buffer` (checks made every step allocate nothing).
    static std::string_view KeyOf(const Contexts& contexts, const engine::Vector3& position, SaveKeys::KeyBuffer& buffer);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    CollectibleConfig* _config = nullptr;
    IStorageService* _storage = nullptr;
};

} // namespace Velmora
