#pragma once
// Told by a group about its membership. `component` is the component whose change caused the event
// (for a removal, the component that was removed; it is still readable during the call).
// A replacement of a component of a member is reported as removed (previous), added (next), updated.

namespace ecs {

class Entity;
class Group;
class IComponent;

class IGroupObserver {
public:
    virtual ~IGroupObserver() = default;
    virtual void OnEntityAdded(Group& group, Entity* entity, int index, IComponent* component) {}
    virtual void OnEntityRemoved(Group& group, Entity* entity, int index, IComponent* component) {}
    virtual void OnEntityUpdated(Group& group, Entity* entity, int index, IComponent* previous, IComponent* next) {}
};

} // namespace ecs
