/*
 * Narrows the Input context's Trigger entities down to those a subclass wants, first by event type
 * and then by its two filters, and unpacks each one for the subclass's Execute.
 */
#include "game/ecs/binding/TriggerReactiveSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"

namespace Velmora {

TriggerReactiveSystem::TriggerReactiveSystem(Contexts& contexts, CollisionEventType eventType)
    : ecs::ReactiveSystem<InputEntity>(contexts.input, InputMatcher::Trigger().Added()), _contexts(contexts),
      _eventType(eventType) {}

bool TriggerReactiveSystem::Filter(InputEntity* entity) {
    // The component is dereferenced just below, so an entity without Trigger has to be turned away
    // first.
    if (!entity->hasTrigger()) return false;
    const TriggerComponent& trigger = *entity->trigger();
    // The entity pointers are passed on unchecked, so both subclass filters must cope with null.
    return trigger.eventType == _eventType && FilterDetectorEntity(trigger.detectorEntity) &&
           FilterTriggerEntity(trigger.triggerEntity);
}

void TriggerReactiveSystem::Execute(std::vector<InputEntity*>& entities) {
    for (InputEntity* entity : entities) {
        if (!entity->hasTrigger()) continue; // an earlier call may have destroyed it
        const TriggerComponent& trigger = *entity->trigger();
        Execute(entity, trigger.detectorEntity, trigger.triggerEntity);
    }
}

} // namespace Velmora
