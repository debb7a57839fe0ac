#include "game/meta/resources/CollectRoundResourceSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/meta/collectibles/SaveCollectedCollectibleSystem.h"
#include "game/shared/GameState.h"

namespace Velmora {

CollectRoundResourceSystem::CollectRoundResourceSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::GameResult().Added()), _contexts(contexts) {}

bool CollectRoundResourceSystem::Filter(MetaEntity* entity) {
    return entity->hasGameResult() && entity->gameResult()->value == GameResult::Success;
}

void CollectRoundResourceSystem::Execute(std::vector<MetaEntity*>&) {
    // What was picked up counts as taken only now that its amount is banked.
    SaveCollectedCollectibleSystem::Bank(_contexts, *_storage);
    if (!_contexts.meta.hasRoundResources()) return;
    // A copy: banking does not touch the round amounts, but the loop must not depend on that.
    const auto round = _contexts.meta.roundResources()->values;
    _resourceService->BankRound(round);
}

} // namespace Velmora
