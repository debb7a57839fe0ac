/*
 * Turns trigger contacts into a Collected component on the touched item, owned by the character
 * that touched it. Filter drops contacts that can't be a pickup, and Execute repeats part of the
 * test because the state may change while the batch is worked through.
 */
#include "game/meta/collectibles/PickCollectibleSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/ecs/binding/CollisionEventType.h"

namespace Velmora {

PickCollectibleSystem::PickCollectibleSystem(Contexts& contexts)
    : ecs::ReactiveSystem<InputEntity>(contexts.input, InputMatcher::Trigger().Added()) {}

bool PickCollectibleSystem::Filter(InputEntity* entity) {
    if (!entity->hasTrigger()) return false;
    const TriggerComponent& t = *entity->trigger();
    if (t.eventType == CollisionEventType::Exit) return false;
    GameEntity* detector = t.detectorEntity.Get();
    GameEntity* item = t.triggerEntity.Get();
    if (!detector || !item) return false;
    if (item->hasCollected() || item->hasBall() || !item->hasResource()) return false;
    return detector->isPlayer() || detector->hasEnemy();
}

void PickCollectibleSystem::Execute(std::vector<InputEntity*>& entities) {
    for (InputEntity* event : entities) {
        GameEntity* item = event->trigger()->triggerEntity.Get();
        GameEntity* character = event->trigger()->detectorEntity.Get();
        // Two characters touching one item in the same batch can both pass Filter; the first adds
        // Collected and the second stops here.
        if (!item || !character || item->hasCollected() || !item->isCollectible()) continue;
        item->AddCollected(character);
    }
}

} // namespace Velmora
