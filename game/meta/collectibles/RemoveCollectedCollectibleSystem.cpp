#include "game/meta/collectibles/RemoveCollectedCollectibleSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/collectibles/SaveCollectedCollectibleSystem.h"

namespace Velmora {

RemoveCollectedCollectibleSystem::RemoveCollectedCollectibleSystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game, GameMatcher::AllOf({GameComponentsLookup::Collectible, GameComponentsLookup::Position}).Added()), _contexts(contexts) {}

bool RemoveCollectedCollectibleSystem::Filter(GameEntity* entity) {
    return entity->isCollectible() && entity->hasPosition() && entity->hasSceneObject() && entity->sceneObject()->instance &&
           !entity->hasBall();
}

void RemoveCollectedCollectibleSystem::Execute(std::vector<GameEntity*>& entities) {
    if (!_config->persistentCollectibles) return;
    SaveKeys::KeyBuffer buffer;
    for (GameEntity* entity : entities) {
        // Keyed by where it was authored, noted once: a magnet's pull before the pickup must not
        // change the key a replay looks up. Later moves allocate nothing.
        if (!entity->hasCollectibleKey()) {
            const std::string_view key = SaveCollectedCollectibleSystem::KeyOf(_contexts, entity->position()->value, buffer);
            if (key.empty()) continue;
            entity->AddCollectibleKey(std::string(key));
        }
        if (!_storage->GetBool(entity->collectibleKey()->value)) continue;
        engine::SceneObject* object = entity->sceneObject()->instance;
        object->SetActive(false); // out of every contact at once
        object->GetEngine().Scenes().Destroy(*object);
    }
}

} // namespace Velmora
