#pragma once
// An entity: a slot per component index of its context, plus owner-recording retain counting.
//
// Entities are made and pooled by their context (Context::CreateEntity); the objects are never freed
// before the context, so a pointer to a destroyed entity stays readable, but the entity may already
// stand for something else. Use EntityRef to keep a reference that must not follow a reused entity.
//
// Changing components notifies the context at once, which updates its groups; groups tell their
// collectors and indices. Misuse (adding a present component, removing an absent one, touching a
// destroyed entity, releasing an owner that does not retain it) is reported as an EcsException.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "ecs/IComponent.h"
#include "engine/core/Assert.h"

namespace ecs {

class Context;

class Entity {
public:
    // Entities exist only inside their context's storage (see Context::CreateEntity).
    Entity() = default;
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Number given by the context at creation (or reuse); restarts when the context is reset.
    int CreationIndex() const { return _creationIndex; }
    // Changes every time the entity is destroyed; EntityRef compares it.
    std::uint32_t Version() const { return _version; }
    // False from the moment the entity is destroyed until it is reused.
    bool IsEnabled() const { return _enabled; }
    Context& GetContext() const { return *_context; }
    int TotalComponents() const { return _totalComponents; }

    // `component` must come from CreateComponent for this index (or be a shared flag instance).
    void AddComponent(int index, IComponent* component);
    // Puts the component back into its pool.
    void RemoveComponent(int index);
    // Replaces (or adds, when absent) the component; the old one goes back into its pool. Replacing
    // counts as a removal and an addition for the groups that hold the entity. Null removes.
    void ReplaceComponent(int index, IComponent* component) {
        IComponent*& slot = Slot(index);
        IComponent* previous = slot;
        // The common case inline: a live entity swapping one held component for another.
        if (_enabled && previous && component && component != previous) [[likely]] {
            slot = component;
            if (_observedGroups[index] != 0) NotifyReplaced(index, previous, component);
            // Only now: observers may read the previous component during the notification.
            Recycle(index, previous);
            return;
        }
        ReplaceComponentSlowly(index, component);
    }
    // Throws when the entity does not hold the component.
    IComponent* GetComponent(int index) const {
        IComponent* component = Slot(index);
        if (!component) [[unlikely]]
            ThrowMissing(index);
        return component;
    }
    // Null when the entity does not hold the component.
    IComponent* TryGetComponent(int index) const { return Slot(index); }
    bool HasComponent(int index) const { return Slot(index) != nullptr; }
    bool HasComponents(std::span<const int> indices) const;
    bool HasAnyComponent(std::span<const int> indices) const;
    int ComponentCount() const { return _componentCount; }
    // Indices of the held components, ascending.
    void GetComponentIndices(std::vector<int>& buffer) const;

    // A component object for `index`: the last one put back into its pool, or a new one.
    template <typename T> T* CreateComponent(int index);
    std::vector<IComponent*>& GetComponentPool(int index) { return _pools[index]; }

    // Removes every component in index order (each removal is seen by groups and collectors).
    void RemoveAllComponents();
    // Removes every component, then releases the context's ownership: the entity goes back to the
    // context's pool as soon as no other owner retains it.
    void Destroy();

    // Owners are recorded: an owner retains at most once and may release only what it retained.
    void Retain(const void* owner);
    void Release(const void* owner);
    int RetainCount() const { return static_cast<int>(_owners.size()); }
    bool IsRetainedBy(const void* owner) const;

    // "Entity_12(Position, Velocity)".
    std::string ToString() const;

private:
    friend class Context;
    friend class EntitySet;
    friend class Group;

    // The component slots lie right below the entity object, index 0 nearest, in the record the
    // context made for it: reading one needs no load of the entity's own fields.
    IComponent*& Slot(int index) const {
        const std::uintptr_t address =
            reinterpret_cast<std::uintptr_t>(this) - sizeof(IComponent*) * (static_cast<std::size_t>(index) + 1);
        return *reinterpret_cast<IComponent**>(address);
    }
    // One bit per component index: which slots are filled.
    bool Holds(int index) const { return (_held[index / 64] >> (index % 64) & 1u) != 0; }
    void SetHeld(int index, bool held) {
        const std::uint64_t bit = std::uint64_t{1} << (index % 64);
        _held[index / 64] = held ? _held[index / 64] | bit : _held[index / 64] & ~bit;
    }
    const std::uint64_t* HeldBits() const { return _held; }

    // Where the entity stands in each set of its context (EntitySet membership number): 0 when never
    // placed, position + 1 while a member, position + 1 with HoleBit once it left (the hole it left).
    static constexpr std::uint32_t HoleBit = std::uint32_t{1} << 31;
    static bool IsMemberPlace(std::uint32_t place) { return place != 0 && (place & HoleBit) == 0; }
    static std::uint32_t MemberPlace(std::size_t position) { return static_cast<std::uint32_t>(position + 1); }
    static std::uint32_t HolePlace(std::size_t position) { return MemberPlace(position) | HoleBit; }
    static std::size_t MemberPosition(std::uint32_t place) { return place - 1; }
    static std::size_t HolePosition(std::uint32_t place) {
        return (place & HoleBit) != 0 ? (place & ~HoleBit) - 1 : static_cast<std::size_t>(-1);
    }
    bool IsMemberOf(int membership) const {
        const auto i = static_cast<std::size_t>(membership);
        return i < _places.size() && IsMemberPlace(_places[i]);
    }
    std::uint32_t& PlaceIn(int membership) {
        const auto i = static_cast<std::size_t>(membership);
        // Once per entity object and set range; pooled entities keep the storage.
        if (i >= _places.size()) _places.resize(i + 1, 0);
        return _places[i];
    }
    bool IsInGroup(int id) const { return IsMemberOf(id + 1); }

    // `held` has a bit per component index, the slots lie below the object (see Slot); all cleared.
    void Initialize(Context* context, int totalComponents, std::uint64_t* held);
    void Reactivate(int creationIndex);
    void ReplaceSlot(int index, IComponent* replacement);
    void ReplaceComponentSlowly(int index, IComponent* component);
    // Out of line, so that the replacement above stays small enough to inline.
    void NotifyReplaced(int index, IComponent* previous, IComponent* next);
    void Recycle(int index, IComponent* component);
    [[noreturn]] void ThrowMissing(int index) const;
    std::string ComponentName(int index) const;
    void CheckIndex(int index) const;

    Context* _context = nullptr;
    // The context's component pools, by index.
    std::vector<IComponent*>* _pools = nullptr;
    // The context's count of observed groups, by index.
    const int* _observedGroups = nullptr;
    std::uint64_t* _held = nullptr;
    int _creationIndex = 0;
    std::uint32_t _version = 0;
    bool _enabled = false;
    bool _heldAfterDestroy = false;
    int _componentCount = 0;
    int _totalComponents = 0;
    std::vector<const void*> _owners;
    std::vector<std::uint32_t> _places;
};

} // namespace ecs

// After the class: the inline parts of the context, its groups and their sets need the complete
// entity type.
#include "ecs/Context.h"

namespace ecs {

template <typename T> T* Entity::CreateComponent(int index) {
    std::vector<IComponent*>& pool = _pools[index];
    if (!pool.empty()) {
        IComponent* component = pool.back();
        pool.pop_back();
        VLM_ASSERT(typeid(*component) == typeid(T), "component pool {} holds another type", index);
        return static_cast<T*>(component);
    }
    return _context->MakeComponent<T>(index);
}

inline bool EntitySet::Add(Entity* entity) {
    const int key = entity->CreationIndex();
    std::uint32_t& place = entity->PlaceIn(_membership);
    if (Entity::IsMemberPlace(place)) return false;
    if (_slots.empty() || _slots.back().key < key) {
        place = Entity::MemberPlace(_slots.size());
        _slots.push_back({key, entity});
        ++_count;
        return true;
    }
    // Back into the hole it left, when the slots have not moved since.
    const std::size_t hole = Entity::HolePosition(place);
    if (hole < _slots.size() && _slots[hole].key == key && _slots[hole].entity == nullptr) {
        _slots[hole].entity = entity;
        place = Entity::MemberPlace(hole);
        --_holes;
        ++_count;
        return true;
    }
    return Insert(entity, place);
}

inline bool EntitySet::Remove(Entity* entity) {
    if (!entity->IsMemberOf(_membership)) return false;
    std::uint32_t& place = entity->PlaceIn(_membership);
    const std::size_t position = Entity::MemberPosition(place);
    _slots[position].entity = nullptr;
    place = Entity::HolePlace(position);
    --_count;
    ++_holes;
    if (position + 1 == _slots.size() || (_holes > 16 && _holes > _count)) Tidy();
    return true;
}

inline bool Group::Matches(const Entity* entity) const {
    const std::uint64_t* held = entity->HeldBits();
    const std::uint64_t* all = _masks.data();
    const std::uint64_t* any = all + _words;
    const std::uint64_t* none = any + _words;
    bool hasAny = false;
    for (std::size_t w = 0; w < _words; ++w) {
        if ((held[w] & all[w]) != all[w] || (held[w] & none[w]) != 0) return false;
        hasAny |= (held[w] & any[w]) != 0;
    }
    return hasAny || !_wantsAny;
}

inline Group::Change Group::HandleEntity(Entity* entity) {
    if (entity->IsEnabled() && Matches(entity)) return _entities.Add(entity) ? Change::Added : Change::None;
    return _entities.Remove(entity) ? Change::Removed : Change::None;
}

} // namespace ecs
