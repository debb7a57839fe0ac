#pragma once
// Base of the systems that handle one kind of trigger event (Enter, Stay or Exit): it collects the
// added Trigger entities of the Input context and hands each one whose event type matches and whose
// detector and trigger entities pass the subclass's filters (asked in this order, stopping at the
// first "no") to Execute, with both entities resolved (either may be null when it is gone).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "game/ecs/binding/CollisionEventType.h"

namespace Velmora {

class TriggerReactiveSystem : public ecs::ReactiveSystem<InputEntity> {
public:
    using ecs::ReactiveSystem<InputEntity>::Execute;

protected:
    TriggerReactiveSystem(Contexts& contexts, CollisionEventType eventType);

    virtual bool FilterDetectorEntity(GameEntity* detectorEntity) = 0;
    virtual bool FilterTriggerEntity(GameEntity* triggerEntity) = 0;
    virtual void Execute(InputEntity* triggerDataEntity, GameEntity* detectorEntity,
                         GameEntity* triggerEntity) = 0;

    Contexts& _contexts;

private:
    bool Filter(InputEntity* entity) final;
    void Execute(std::vector<InputEntity*>& entities) final;

    CollisionEventType _eventType;
};

} // namespace Velmora
