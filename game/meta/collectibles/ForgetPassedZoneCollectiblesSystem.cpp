#include "game/meta/collectibles/ForgetPassedZoneCollectiblesSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

ForgetPassedZoneCollectiblesSystem::ForgetPassedZoneCollectiblesSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::CurrentZone().Added()) {}

std::string ForgetPassedZoneCollectiblesSystem::ZonePrefix(int zone) {
    return std::string(SaveKeys::collectibleID) + std::to_string(zone) + "_";
}

bool ForgetPassedZoneCollectiblesSystem::Filter(MetaEntity* entity) { return entity->hasCurrentZone(); }

void ForgetPassedZoneCollectiblesSystem::Execute(std::vector<MetaEntity*>& entities) {
    for (MetaEntity* entity : entities) {
        // The first zone of a run sweeps every zone before it (a store from older builds kept them
        // all); then each new zone drops the one before it.
        const int passed = entity->currentZone()->number - 1;
        for (int zone = _forgotten + 1; zone <= passed; ++zone) _storage->DeleteKeysWithPrefix(ZonePrefix(zone));
        if (passed > _forgotten) _forgotten = passed;
    }
}

} // namespace Velmora
