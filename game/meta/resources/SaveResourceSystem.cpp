/*
 * Copies the banked amounts from the StoredResources component into storage, one integer per
 * resource type. Filter drops an entity that lost the component since the trigger, so Execute can
 * read it unchecked. Init has to supply the storage before the first run.
 */
#include "game/meta/resources/SaveResourceSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/meta/resources/ResourceType.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

SaveResourceSystem::SaveResourceSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::StoredResources().Added()) {}

bool SaveResourceSystem::Filter(MetaEntity* entity) { return entity->hasStoredResources(); }

void SaveResourceSystem::Execute(std::vector<MetaEntity*>& entities) {
    for (MetaEntity* entity : entities)
        for (const auto& [type, amount] : entity->storedResources()->values)
            _storageService->SetInt(SaveKeys::ResourceKey(ResourceTypeName(type)), amount);
}

} // namespace Velmora
