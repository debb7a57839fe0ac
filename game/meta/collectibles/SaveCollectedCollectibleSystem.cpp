#include "game/meta/collectibles/SaveCollectedCollectibleSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

SaveCollectedCollectibleSystem::SaveCollectedCollectibleSystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game, GameMatcher::Collected().Added()), _contexts(contexts) {}

bool SaveCollectedCollectibleSystem::Filter(GameEntity* entity) {
    if (!entity->isCollectible() || !entity->hasCollected() || !entity->hasPosition()) return false;
    GameEntity* owner = entity->collected()->owner.Get();
    return owner && owner->isPlayer();
}

void SaveCollectedCollectibleSystem::Execute(std::vector<GameEntity*>& entities) {
    if (!_config->persistentCollectibles) return;
    for (GameEntity* entity : entities) {
        const std::string key = KeyOf(_contexts, entity->position()->value);
        if (!key.empty()) _storage->SetBool(key, true);
    }
}

std::string SaveCollectedCollectibleSystem::KeyOf(const Contexts& contexts, const engine::Vector3& p) {
    SaveKeys::KeyBuffer buffer;
    return std::string(KeyOf(contexts, p, buffer));
}

std::string_view SaveCollectedCollectibleSystem::KeyOf(const Contexts& contexts, const engine::Vector3& p,
                                                       SaveKeys::KeyBuffer& buffer) {
    if (!contexts.meta.hasCurrentZone() || !contexts.meta.hasCurrentLevel()) return {};
    return SaveKeys::CollectibleKey(buffer, contexts.meta.currentZone()->number, contexts.meta.currentLevel()->number,
                                    p.x, p.y, p.z);
}

} // namespace Velmora
