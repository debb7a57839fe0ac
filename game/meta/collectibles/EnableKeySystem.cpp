/*
 * Hides key collectibles as they gain their Resource, unless the completed levels and banked keys
 * let them show. Filter keeps key collectibles with a scene object, and one KeysShow answer then
 * serves the whole batch. Init must supply the config and both services before Execute runs.
 */
#include "game/meta/collectibles/EnableKeySystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/resources/ResourceType.h"

namespace Velmora {

EnableKeySystem::EnableKeySystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game, GameMatcher::Resource().Added()) {}

bool EnableKeySystem::Filter(GameEntity* entity) {
    return entity->hasResource() && entity->resource()->value.resourceType == ResourceType::Key && entity->isCollectible() &&
           entity->hasSceneObject() && entity->sceneObject()->instance;
}

void EnableKeySystem::Execute(std::vector<GameEntity*>& entities) {
    if (KeysShow(_levelService->GetTotalCompletedLevels(), _config->numLevelsForKeys,
                 _resourceService->GetAmount(ResourceType::Key)))
        return;
    for (GameEntity* key : entities) key->sceneObject()->instance->SetActive(false);
}

bool EnableKeySystem::KeysShow(int completedLevels, int numLevelsForKeys, int bankedKeys) {
    // The remainder, written out: 7 completed levels with a step of 3 give 7 - 2 * 3 = 1, so keys
    // stay hidden. A step of 0 avoids the division, and only 0 completed levels then pass.
    const int r = numLevelsForKeys == 0 ? completedLevels : completedLevels - (completedLevels / numLevelsForKeys) * numLevelsForKeys;
    return r == 0 && bankedKeys < 3;
}

} // namespace Velmora
