#include "ecs/Collector.h"

#include "ecs/Entity.h"
#include "ecs/Group.h"

namespace ecs {

Collector::Collector(std::span<const Source> sources) {
    // Reserved once: the groups keep pointers to the triggers.
    _triggers.reserve(sources.size());
    for (const Source& source : sources) _triggers.emplace_back(this, source);
    Activate();
}

Collector::~Collector() { Deactivate(); }

void Collector::Activate() {
    for (Trigger& trigger : _triggers) trigger.GetGroup().AddObserver(&trigger);
    _active = true;
}

void Collector::Deactivate() {
    for (Trigger& trigger : _triggers) trigger.GetGroup().RemoveObserver(&trigger);
    _active = false;
    ClearCollectedEntities();
}

void Collector::ClearCollectedEntities() {
    for (Entity* entity : _collected) entity->Release(this);
    _collected.clear();
}

void Collector::Collect(Entity* entity) {
    // Retained by this collector exactly while gathered, so the owner list doubles as the "seen" set.
    if (entity->IsRetainedBy(this)) return;
    entity->Retain(this);
    _collected.push_back(entity);
}

void Collector::Trigger::OnEntityAdded(Group&, Entity* entity, int, IComponent*) {
    if (_source.groupEvent != GroupEvent::Removed) _owner->Collect(entity);
}

void Collector::Trigger::OnEntityRemoved(Group&, Entity* entity, int, IComponent*) {
    if (_source.groupEvent != GroupEvent::Added) _owner->Collect(entity);
}

} // namespace ecs
