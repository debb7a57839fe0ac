#pragma once
// The entities of a context that satisfy a matcher, kept up to date as components change.
//
// Group order: ascending creation index (see EntitySet). Walking a group with begin()/end() is safe
// while entities join or leave; GetEntities copies the members into a caller's reused buffer.
// Observers (collectors, indices) are told of every membership change.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ecs/EntitySet.h"
#include "ecs/Matcher.h"

namespace ecs {

class Entity;
class IComponent;
class IGroupObserver;

class Group {
public:
    enum class Change : unsigned char { None, Added, Removed };

    // `id` is unique among the groups of one context; `heldWords` is the context's number of 64-bit
    // words of component bits per entity. `observedGroups` counts, per component index, the groups on
    // that index that have observers; the group keeps its share up to date.
    Group(Matcher matcher, int id, std::size_t heldWords, int* observedGroups);
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    const Matcher& GetMatcher() const { return _matcher; }
    int Count() const { return _entities.Count(); }
    bool ContainsEntity(const Entity* entity) const;
    // Clears the buffer, then appends the members in group order.
    void GetEntities(std::vector<Entity*>& buffer) const;
    // Null when empty; more than one entity is ECS misuse (an EcsException).
    Entity* GetSingleEntity() const;

    EntitySet::Iterator begin() const { return _entities.begin(); }
    EntitySet::Sentinel end() const { return _entities.end(); }

    // Observers are told in the order they were added. Adding one twice is ignored.
    void AddObserver(IGroupObserver* observer);
    void RemoveObserver(IGroupObserver* observer);

    // "Group(AllOf(Position))".
    std::string ToString() const;

    // Used by the context to keep membership up to date.
    inline Change HandleEntity(Entity* entity);
    void Notify(Change change, Entity* entity, int index, IComponent* component);
    void UpdateEntity(Entity* entity, int index, IComponent* previous, IComponent* next) {
        // Membership does not change on a replacement; only observers care.
        if (!_observers.empty()) TellReplaced(entity, index, previous, next);
    }

private:
    void TellReplaced(Entity* entity, int index, IComponent* previous, IComponent* next);

    inline bool Matches(const Entity* entity) const;

    Matcher _matcher;
    int _id;
    // The matcher as component bits: all-of, any-of and none-of words, `_words` each.
    std::size_t _words;
    std::vector<std::uint64_t> _masks;
    bool _wantsAny;
    int* _observedGroups;
    EntitySet _entities;
    std::vector<IGroupObserver*> _observers;
};

} // namespace ecs
