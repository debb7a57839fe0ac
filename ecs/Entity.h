#pragma once
// An entity: a slot per component index of its context, plus owner-recording retain counting.
//
// Entities are made and pooled by their context (Context::CreateEntity); the objects are never freed
// before the context, so a pointer to a destroyed entity stays readable, but the entity may already
// stand for something else. Use EntityRef to keep a reference that must not follow a reused entity.
//
// Changing components notifies the context at once, which updates its groups; groups tell their
// collectors and indices. Misuse (adding a present component, removing an absent one, touching a
// destroyed entity, releasing an owner that does not retain it) throws EcsException.

#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ecs/IComponent.h"

namespace ecs {

class Context;

class Entity {
public:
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
    int TotalComponents() const { return static_cast<int>(_components.size()); }

    // `component` must come from CreateComponent for this index (or be a shared flag instance).
    void AddComponent(int index, IComponent* component);
    // Puts the component back into its pool.
    void RemoveComponent(int index);
    // Replaces (or adds, when absent) the component; the old one goes back into its pool. Replacing
    // counts as a removal and an addition for the groups that hold the entity. Null removes.
    void ReplaceComponent(int index, IComponent* component);
    // Throws when the entity does not hold the component.
    IComponent* GetComponent(int index) const {
        IComponent* component = _components[static_cast<std::size_t>(index)];
        if (!component) ThrowMissing(index);
        return component;
    }
    // Null when the entity does not hold the component.
    IComponent* TryGetComponent(int index) const { return _components[static_cast<std::size_t>(index)]; }
    bool HasComponent(int index) const { return _components[static_cast<std::size_t>(index)] != nullptr; }
    bool HasComponents(std::span<const int> indices) const;
    bool HasAnyComponent(std::span<const int> indices) const;
    int ComponentCount() const { return _componentCount; }
    // Indices of the held components, ascending.
    void GetComponentIndices(std::vector<int>& buffer) const;

    // A component object for `index`: the last one put back into its pool, or a new one.
    template <typename T> T* CreateComponent(int index);
    std::vector<IComponent*>& GetComponentPool(int index);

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
    friend class Group;
    // Membership of the context's groups, by group id: one bit each, so that groups test it in O(1).
    bool IsInGroup(int id) const {
        auto word = static_cast<std::size_t>(id) / 64;
        return word < _groupBits.size() && (_groupBits[word] >> (id % 64) & 1u) != 0;
    }
    void SetInGroup(int id, bool member);
    void Initialize(Context* context, int creationIndex, int totalComponents);
    void Reactivate(int creationIndex);
    void ReplaceSlot(int index, IComponent* replacement);
    [[noreturn]] void ThrowMissing(int index) const;
    IComponent* AdoptComponent(std::unique_ptr<IComponent> component);
    std::string ComponentName(int index) const;
    void CheckIndex(int index) const;

    Context* _context = nullptr;
    int _creationIndex = 0;
    std::uint32_t _version = 0;
    bool _enabled = false;
    bool _heldAfterDestroy = false;
    int _componentCount = 0;
    std::vector<IComponent*> _components;
    std::vector<const void*> _owners;
    std::vector<std::uint64_t> _groupBits;
};

template <typename T> T* Entity::CreateComponent(int index) {
    std::vector<IComponent*>& pool = GetComponentPool(index);
    if (!pool.empty()) {
        IComponent* component = pool.back();
        pool.pop_back();
        assert(dynamic_cast<T*>(component) && "component pool holds another type");
        return static_cast<T*>(component);
    }
    return static_cast<T*>(AdoptComponent(std::make_unique<T>()));
}

} // namespace ecs
