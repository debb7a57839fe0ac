/*
 * Adds picked-up resources from game entities to the round amounts in the meta context and
 * announces each with a new fact entity. The trigger needs both Resource and Collected, and the
 * filter checks them again because either may be gone when the batch runs. Totals and facts
 * advance entity by entity, in batch order.
 */
#include "game/meta/resources/AddRoundResourceSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/scene/Transform.h"
#include "game/meta/resources/ResourceType.h"

namespace Velmora {

AddRoundResourceSystem::AddRoundResourceSystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game, GameMatcher::AllOf({GameComponentsLookup::Resource,
                                                                          GameComponentsLookup::Collected})
                                                         .Added()),
      _contexts(contexts) {}

bool AddRoundResourceSystem::Filter(GameEntity* entity) { return entity->hasResource() && entity->hasCollected(); }

void AddRoundResourceSystem::Execute(std::vector<GameEntity*>& entities) {
    // A level started without gameplay (tests, a console load) has no round amounts yet.
    if (!_contexts.meta.hasRoundResources()) _contexts.meta.SetRoundResources({});
    auto& values = _contexts.meta.roundResources()->values;
    for (GameEntity* entity : entities) {
        const Resource& resource = entity->resource()->value;
        // Indexing creates a missing type at 0, so a first pickup of 2 keys gives 2.
        values[resource.resourceType] = AddAmounts(values[resource.resourceType], resource.amount);
        // Replaced inside the loop, so two coins in one batch make two replacements rather than
        // one combined change.
        _contexts.meta.ReplaceRoundResources(values);
        // Where it was taken: the HUD flies it from there to its counter.
        const engine::Vector3 at = entity->hasTransform() && entity->transform()->instance
                                       ? entity->transform()->instance->Position()
                                       : engine::Vector3(0);
        // A pickup without a transform instance still raises its fact, with the zero vector as its
        // place.
        _contexts.fact.CreateEntity()->AddResourceCollected(entity->collected()->owner.Get(), resource.resourceType,
                                                            resource.amount, at);
    }
}

} // namespace Velmora
