#pragma once
// Gathers the entities that joined or left some groups, each entity once until cleared, and retains
// every gathered entity (with the collector as owner) so that it is not reused while gathered.
// Entities are kept in the order they were first gathered. Active from construction.

#include <span>
#include <vector>

#include "ecs/GroupEvent.h"
#include "ecs/IGroupObserver.h"

namespace ecs {

class Entity;
class Group;

class Collector {
public:
    struct Source {
        Group* group;
        GroupEvent groupEvent;
    };

    explicit Collector(std::span<const Source> sources);
    ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    // Starts (again) following the groups; gathering resumes from now.
    void Activate();
    // Stops following the groups and clears what was gathered.
    void Deactivate();
    bool IsActive() const { return _active; }

    int Count() const { return static_cast<int>(_collected.size()); }
    const std::vector<Entity*>& CollectedEntities() const { return _collected; }
    // Releases and forgets every gathered entity.
    void ClearCollectedEntities();

private:
    class Trigger final : public IGroupObserver {
    public:
        Trigger(Collector* owner, Source source) : _owner(owner), _source(source) {}
        Group& GetGroup() const { return *_source.group; }
        void OnEntityAdded(Group& group, Entity* entity, int index, IComponent* component) override;
        void OnEntityRemoved(Group& group, Entity* entity, int index, IComponent* component) override;

    private:
        Collector* _owner;
        Source _source;
    };

    void Collect(Entity* entity);

    std::vector<Trigger> _triggers;
    std::vector<Entity*> _collected;
    bool _active = false;
};

} // namespace ecs
