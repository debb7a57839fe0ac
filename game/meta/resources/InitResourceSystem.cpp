/*
 * Seeds the banked amounts by reading one stored integer for each resource type and publishing the
 * finished map in a single replacement.
 */
#include "game/meta/resources/InitResourceSystem.h"

#include <limits>
#include <map>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "game/meta/resources/ResourceType.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

void InitResourceSystem::Initialize() {
    std::map<ResourceType, std::int32_t> values;
    // The key is built from the type's name, so changing a string in ResourceTypeName would leave
    // the amount saved under the old one unread.
    for (ResourceType type : AllResourceTypes)
        values[type] = _storageService->GetIntInRange(SaveKeys::ResourceKey(ResourceTypeName(type)), 0,
                                                      std::numeric_limits<int>::max(), 0);
    _contexts.meta.ReplaceStoredResources(values);
}

} // namespace Velmora
