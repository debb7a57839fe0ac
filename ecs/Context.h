#pragma once
// A context: the entities of one world, their component pools, their groups and named indices.
//
// Entities are numbered from the start value given at construction; Reset() destroys every entity
// and restarts the numbering. Destroyed entities are pooled and reused (last destroyed, first reused)
// once no owner retains them. Groups are made on first request and live as long as the context; one
// group exists per equal matcher. Main thread only.
//
// Lifetime: the context owns every entity and component object it made. Collectors, systems and
// entity references must not outlive it.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ecs/ContextInfo.h"
#include "ecs/EntitySet.h"
#include "ecs/Group.h"
#include "ecs/Matcher.h"
#include "ecs/TriggerOnEvent.h"

namespace ecs {

class Collector;
class Entity;
class IComponent;
class IEntityIndex;

class Context {
public:
    // The entity type of a context: how big its objects are and how one is made in place.
    struct EntityType {
        std::size_t size;
        std::size_t alignment;
        Entity* (*construct)(void* where);

        template <typename TEntity> static EntityType Of() {
            return {sizeof(TEntity), alignof(TEntity), [](void* where) -> Entity* { return new (where) TEntity(); }};
        }
    };

    // `info.componentNames` and `info.componentTypes`, when given, have `totalComponents` entries.
    Context(int totalComponents, int startCreationIndex, ContextInfo info, EntityType entityType);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const ContextInfo& Info() const { return _info; }
    // The context's name is its printed form.
    const std::string& ToString() const { return _info.name; }
    int TotalComponents() const { return _totalComponents; }

    Entity* CreateEntity();
    bool HasEntity(const Entity* entity) const;
    int Count() const { return _entities.Count(); }
    // Live entities in creation order.
    const EntitySet& Entities() const { return _entities; }
    void GetEntities(std::vector<Entity*>& buffer) const;
    // Destroys every live entity in creation order.
    void DestroyAllEntities();
    void ResetCreationIndex() { _creationIndex = _startCreationIndex; }
    // Destroys every entity and restarts the numbering. Entities still retained by others (collectors,
    // links) stay out of the pool until they are released; references to any of them read as gone.
    void Reset();

    // Destroyed entities waiting for reuse, and destroyed ones still retained by someone.
    int ReusableEntitiesCount() const { return static_cast<int>(_reusableEntities.size()); }
    int RetainedEntitiesCount() const { return _retainedEntitiesCount; }

    // The one group of this matcher, made (and filled) on first request. The matcher needs at least
    // one all-of or any-of index.
    Group& GetGroup(const Matcher& matcher);
    int GroupCount() const { return static_cast<int>(_groups.size()); }

    // A collector over the groups of the triggers, active from construction.
    std::unique_ptr<Collector> CreateCollector(const TriggerOnEvent& trigger);
    std::unique_ptr<Collector> CreateCollector(std::initializer_list<TriggerOnEvent> triggers);

    // Index names are unique per context.
    void AddEntityIndex(std::unique_ptr<IEntityIndex> index);
    IEntityIndex& GetEntityIndex(std::string_view name) const;
    bool HasEntityIndex(std::string_view name) const;

    std::vector<IComponent*>& GetComponentPool(int index) { return _componentPools[static_cast<std::size_t>(index)]; }
    // Name of the component index, or its number when the context has no name table.
    std::string ComponentName(int index) const;

private:
    friend class Entity;
    void OnComponentAddedOrRemoved(Entity* entity, int index, IComponent* component);
    void OnComponentReplaced(Entity* entity, int index, IComponent* previous, IComponent* next) {
        // By position: an observer may make a new group on this index.
        const auto& groups = _groupsForIndex[static_cast<std::size_t>(index)];
        for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->UpdateEntity(entity, index, previous, next);
    }
    void TellGroups(const std::vector<Group*>& groups, Group::Change* changes, Entity* entity, int index,
                    IComponent* component);
    void OnEntityDestroyed(Entity* entity);
    void OnEntityReleased(Entity* entity);
    // A never used component object for `index`, from the index's current chunk.
    template <typename T> T* MakeComponent(int index);
    std::vector<Group::Change>& AcquireChangeBuffer();
    Entity* MakeEntityObject();

    int _totalComponents;
    int _startCreationIndex;
    int _creationIndex;
    ContextInfo _info;
    EntityType _entityType;

    // Entity objects are made in blocks of records: [held bits][component slots, index 0 last][object],
    // so that an entity reaches its slots from its own address (see Entity::Slot) and walking a group
    // in creation order walks memory in order.
    struct Block {
        std::byte* memory;
        std::size_t capacity;
    };
    std::size_t _heldWords;
    std::size_t _recordPrefix;
    std::size_t _recordSize;
    std::size_t _recordAlignment;
    std::vector<Block> _blocks;
    std::size_t _blockUsed = 0;
    std::vector<Entity*> _entityObjects;
    EntitySet _entities;
    std::vector<Entity*> _reusableEntities;
    std::vector<Entity*> _destroyBuffer;
    int _retainedEntitiesCount = 0;
    std::vector<std::vector<IComponent*>> _componentPools;
    // Component objects are made in chunks per index, so that the components of entities made one
    // after the other lie one after the other.
    struct ComponentChunk {
        void* objects;
        void (*destroy)(void* objects);
    };
    struct ComponentArena {
        void* next = nullptr;
        std::size_t left = 0;
        std::size_t lastChunk = 0;
    };
    std::vector<ComponentChunk> _componentChunks;
    std::vector<ComponentArena> _componentArenas;

    std::vector<std::unique_ptr<Group>> _groups;
    std::unordered_map<Matcher, Group*, MatcherHash> _groupsByMatcher;
    std::vector<std::vector<Group*>> _groupsForIndex;
    // Per component index: how many of its groups have observers (a replacement tells no one else).
    std::vector<int> _observedGroups;
    // One buffer per nesting level of component changes made from inside group observers.
    std::vector<std::unique_ptr<std::vector<Group::Change>>> _changeBuffers;
    std::size_t _changeDepth = 0;

    std::vector<std::unique_ptr<IEntityIndex>> _entityIndices;
};

template <typename T> T* Context::MakeComponent(int index) {
    ComponentArena& arena = _componentArenas[static_cast<std::size_t>(index)];
    if (arena.left == 0) {
        // 8, 16, ... up to 256 objects a chunk.
        const std::size_t count = arena.lastChunk == 0 ? 8 : std::min<std::size_t>(256, arena.lastChunk * 2);
        _componentChunks.reserve(_componentChunks.size() + 1);
        T* objects = new T[count];
        _componentChunks.push_back({objects, [](void* chunk) { delete[] static_cast<T*>(chunk); }});
        arena = {objects, count, count};
    }
    T* component = static_cast<T*>(arena.next);
    arena.next = component + 1;
    --arena.left;
    return component;
}

} // namespace ecs
