/*
 * Reacts to a game state that counts as gameplay by clearing what the previous round left behind:
 * its amounts, its pickups and the service's record of what was banked.
 */
#include "game/meta/resources/ResetRoundResourcesSystem.h"

#include <map>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/shared/GameState.h"
#include "game/meta/resources/ResourceType.h"

namespace Velmora {

ResetRoundResourcesSystem::ResetRoundResourcesSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::GameState().Added()), _contexts(contexts) {}

bool ResetRoundResourcesSystem::Filter(MetaEntity* entity) {
    return InGameplay(*entity);
}

void ResetRoundResourcesSystem::Execute(std::vector<MetaEntity*>&) {
    std::map<ResourceType, std::int32_t> values;
    // Each type gets an explicit 0, so listeners receive a full map.
    for (ResourceType type : AllResourceTypes) values[type] = 0;
    _contexts.meta.ReplaceRoundResources(values);
    _contexts.meta.ReplaceRoundCollectibles({}); // the pickups of a lost round are not taken
    // Until this call GetAmountBeforeRound goes on subtracting the last win, which would
    // understate the bank in the next round.
    _resourceService->ForgetBankedRound();
}

} // namespace Velmora
