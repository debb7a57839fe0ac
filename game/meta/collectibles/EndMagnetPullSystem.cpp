/*
 * Reacts to a change of the round resources by removing MagnetForce from the collectibles being
 * pulled, whichever item caused the change.
 */
#include "game/meta/collectibles/EndMagnetPullSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "ecs/EntityRef.h"

namespace Velmora {

EndMagnetPullSystem::EndMagnetPullSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::RoundResources().Added()), _contexts(contexts) {}

bool EndMagnetPullSystem::Filter(MetaEntity* entity) {
    return entity->hasRoundResources();
}

void EndMagnetPullSystem::Execute(std::vector<MetaEntity*>&) {
    // Entities are copied out first because removing MagnetForce takes them out of the group being
    // iterated.
    _buffer.clear();
    for (GameEntity* e : _contexts.game.GetGroup(GameMatcher::AllOf({GameComponentsLookup::MagnetForce, GameComponentsLookup::Collectible})))
        _buffer.push_back(e);
    for (GameEntity* e : _buffer) e->RemoveMagnetForce();
}

} // namespace Velmora
