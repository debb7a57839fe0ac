/*
 * Gathers the storage keys of collectibles taken by the player and holds them in the meta
 * context's RoundCollectibles until Bank writes them out. Execute appends to that list, and Bank
 * stores each key as true and empties it. KeyOf derives a key from the current zone, the current
 * level and a position.
 */
#include "game/meta/collectibles/SaveCollectedCollectibleSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

SaveCollectedCollectibleSystem::SaveCollectedCollectibleSystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game, GameMatcher::Collected().Added()), _contexts(contexts) {}

bool SaveCollectedCollectibleSystem::Filter(GameEntity* entity) {
    // Balls are picked up and dropped again all level long: they are never remembered.
    if (!entity->isCollectible() || entity->hasBall() || !entity->hasCollected() || !entity->hasPosition()) return false;
    // The owner reference can resolve to null, and such a pickup is not remembered.
    GameEntity* owner = entity->collected()->owner.Get();
    return owner && owner->isPlayer();
}

void SaveCollectedCollectibleSystem::Execute(std::vector<GameEntity*>& entities) {
    if (!_config->persistentCollectibles) return;
    // Only noted for the round: the store learns of them when the round's amounts are banked.
    std::vector<std::string> keys = _contexts.meta.hasRoundCollectibles() ? _contexts.meta.roundCollectibles()->keys
                                                                          : std::vector<std::string>{};
    // Compared after the loop so that a batch whose keys all came out empty does not replace the
    // component.
    const std::size_t before = keys.size();
    for (GameEntity* entity : entities) {
        // The fallback uses the position at pickup, which matches the authored place only if the
        // collectible has not moved.
        std::string key = entity->hasCollectibleKey() ? entity->collectibleKey()->value
                                                      : KeyOf(_contexts, entity->position()->value);
        if (!key.empty()) keys.push_back(std::move(key));
    }
    if (keys.size() != before) _contexts.meta.ReplaceRoundCollectibles(keys);
}

void SaveCollectedCollectibleSystem::Bank(Contexts& contexts, IStorageService& storage) {
    if (!contexts.meta.hasRoundCollectibles()) return;
    for (const std::string& key : contexts.meta.roundCollectibles()->keys) storage.SetBool(key, true);
    // Emptied after writing, so a second Bank in the same round has no keys to write again.
    contexts.meta.ReplaceRoundCollectibles({});
}

std::string SaveCollectedCollectibleSystem::KeyOf(const Contexts& contexts, const engine::Vector3& p) {
    SaveKeys::KeyBuffer buffer;
    // Copied into a string because the view refers to the local buffer, which ends with this call.
    return std::string(KeyOf(contexts, p, buffer));
}

std::string_view SaveCollectedCollectibleSystem::KeyOf(const Contexts& contexts, const engine::Vector3& p,
                                                       SaveKeys::KeyBuffer& buffer) {
    if (!contexts.meta.hasCurrentZone() || !contexts.meta.hasCurrentLevel()) return {};
    return SaveKeys::CollectibleKey(buffer, contexts.meta.currentZone()->number, contexts.meta.currentLevel()->number,
                                    p.x, p.y, p.z);
}

} // namespace Velmora
