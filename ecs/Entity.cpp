/*
 * Changes an entity's components and records who holds it. Slot, held bit and count are brought in
 * line first, then the context is told, which updates the groups and their observers. Removals and
 * the rarer replacements run through ReplaceSlot, which pools the old component last. Destroy
 * empties the entity and lets the context drop its hold; whichever Release leaves no owner hands
 * the entity back for reuse.
 */
#include "ecs/Entity.h"

#include <algorithm>

#include <fmt/format.h>

#include "ecs/Context.h"
#include "ecs/EcsException.h"
#include "engine/core/Assert.h"

namespace ecs {

namespace {

// An owner is known only by its address, so that is all an error text can show.
std::string OwnerName(const void* owner) { return fmt::format("{}", fmt::ptr(owner)); }

} // namespace

// Runs once per object, not on reuse. The cached pointers stay good because the context sizes both
// vectors in its constructor and does not resize them.
void Entity::Initialize(Context* context, int totalComponents, std::uint64_t* held) {
    _context = context;
    _pools = context->_componentPools.data();
    _observedGroups = context->_observedGroups.data();
    _held = held;
    _totalComponents = totalComponents;
    // One place for the context's own set and one per group made so far; PlaceIn grows the list
    // for later groups.
    _places.reserve(context->_groups.size() + 1);
}

void Entity::Reactivate(int creationIndex) {
    _creationIndex = creationIndex;
    _enabled = true;
}

void Entity::AddComponent(int index, IComponent* component) {
    CheckIndex(index);
    if (!_enabled || HasComponent(index)) {
        // The caller took it from the pool; give it back before failing.
        GetComponentPool(index).push_back(component);
        if (!_enabled)
            Misuse(fmt::format("Cannot add component '{}' to {}!", ComponentName(index), ToString()),
                   "The entity is destroyed; components can only be added to live entities.");
        Misuse(fmt::format("Cannot add component '{}' to {}!", ComponentName(index), ToString()),
               fmt::format("You should check if an entity already has the component before adding it "
                           "or use entity.Replace{}().",
                           ComponentName(index)));
    }
    // Slot, bit and count all change before the context is told: groups match on the bits, while
    // observers read the slot.
    Slot(index) = component;
    SetHeld(index, true);
    ++_componentCount;
    _context->OnComponentAddedOrRemoved(this, index, component);
}

void Entity::RemoveComponent(int index) {
    CheckIndex(index);
    if (!_enabled)
        Misuse(fmt::format("Cannot remove component '{}' from {}!", ComponentName(index), ToString()),
               "The entity is destroyed.");
    if (!HasComponent(index))
        Misuse(fmt::format("Cannot remove component '{}' from {}!", ComponentName(index), ToString()),
               "You should check if an entity has the component before removing it.");
    ReplaceSlot(index, nullptr);
}

// Takes what the inline path leaves over. A held component is removed by null and announced again
// by itself; an absent one is added, or nothing happens for null. On a destroyed entity the new
// component goes into the pool before the error.
void Entity::ReplaceComponentSlowly(int index, IComponent* component) {
    CheckIndex(index);
    if (!_enabled) {
        if (component) GetComponentPool(index).push_back(component);
        Misuse(fmt::format("Cannot replace component '{}' on {}!", ComponentName(index), ToString()),
               "The entity is destroyed; components can only be replaced on live entities.");
    }
    if (HasComponent(index))
        ReplaceSlot(index, component);
    else if (component)
        AddComponent(index, component);
}

void Entity::NotifyReplaced(int index, IComponent* previous, IComponent* next) {
    _context->OnComponentReplaced(this, index, previous, next);
}

void Entity::Recycle(int index, IComponent* component) { _pools[index].push_back(component); }

void Entity::ThrowMissing(int index) const {
    CheckIndex(index);
    Misuse(fmt::format("Cannot get component '{}' from {}!", ComponentName(index), ToString()),
           "You should check if an entity has the component before getting it.");
}

// An empty list gives true here, but false in HasAnyComponent.
bool Entity::HasComponents(std::span<const int> indices) const {
    for (int index : indices)
        if (!HasComponent(index)) return false;
    return true;
}

bool Entity::HasAnyComponent(std::span<const int> indices) const {
    for (int index : indices)
        if (HasComponent(index)) return true;
    return false;
}

void Entity::GetComponentIndices(std::vector<int>& buffer) const {
    buffer.clear();
    for (int i = 0; i < _totalComponents; ++i)
        if (Holds(i)) buffer.push_back(i);
}

void Entity::RemoveAllComponents() {
    // Upwards from the lowest held index, reading the bits afresh after each removal: an observer may
    // add a component meanwhile, which is removed too when its index lies ahead.
    const int words = (_totalComponents + 63) / 64;
    int next = 0;
    while (_componentCount > 0) {
        int word = next / 64;
        // The mask hides the bits below `next`. With 3 and 70 held, the first round finds 3. The
        // second starts at 4, finds word 0 empty and moves to word 1, where bit 6 gives 64 + 6 =
        // 70.
        std::uint64_t bits = word < words ? _held[word] & (~std::uint64_t{0} << (next % 64)) : 0;
        while (bits == 0 && ++word < words) bits = _held[word];
        // Also keeps zero away from the bit count below, whose result would be undefined.
        if (bits == 0) return;
        const int index = word * 64 + __builtin_ctzll(bits);
        ReplaceSlot(index, nullptr);
        next = index + 1;
    }
}

void Entity::Destroy() {
    if (!_enabled) Misuse(fmt::format("Cannot destroy {}!", ToString()), "The entity is already destroyed.");
    // The entity is still enabled here, so observers of these removals see a live one.
    RemoveAllComponents();
    _enabled = false;
    // Raised before the context can pool the entity: a reference taken at version 3 no longer fits
    // once this reads 4, even after a reuse.
    ++_version;
    _context->OnEntityDestroyed(this);
}

// Refusing a second entry per owner makes RetainCount the number of distinct owners.
void Entity::Retain(const void* owner) {
    if (IsRetainedBy(owner))
        Misuse(fmt::format("'{}' cannot retain {}!\nEntity is already retained by this object!",
                           OwnerName(owner), ToString()),
               "The entity must be released by this object first.");
    _owners.push_back(owner);
}

void Entity::Release(const void* owner) {
    auto it = std::find(_owners.begin(), _owners.end(), owner);
    if (it == _owners.end())
        Misuse(fmt::format("'{}' cannot release {}!\nEntity is not retained by this object!",
                           OwnerName(owner), ToString()),
               "An entity can only be released from objects that retain it.");
    *it = _owners.back();
    // The last owner has filled the gap, so order is not kept: releasing A from A, B, C leaves C,
    // B.
    _owners.pop_back();
    if (_owners.empty()) _context->OnEntityReleased(this);
}

bool Entity::IsRetainedBy(const void* owner) const {
    return std::find(_owners.begin(), _owners.end(), owner) != _owners.end();
}

std::string Entity::ToString() const {
    std::string names;
    for (int i = 0; i < _totalComponents; ++i) {
        if (!Holds(i)) continue;
        if (!names.empty()) names += ", ";
        names += ComponentName(i);
    }
    return fmt::format("Entity_{}({})", _creationIndex, names);
}

// The slot must be filled, which callers check first; otherwise a null would end up in the pool.
void Entity::ReplaceSlot(int index, IComponent* replacement) {
    IComponent* previous = Slot(index);
    // The same object again is only announced. Pooling it would hand out a component that is still
    // in use.
    if (replacement == previous) {
        _context->OnComponentReplaced(this, index, previous, replacement);
        return;
    }
    Slot(index) = replacement;
    if (replacement) {
        _context->OnComponentReplaced(this, index, previous, replacement);
    } else {
        // Cleared before the context is told, because groups decide by the bits and would
        // otherwise keep the entity.
        SetHeld(index, false);
        --_componentCount;
        _context->OnComponentAddedOrRemoved(this, index, previous);
    }
    // Only now: observers may read the previous component during the notification.
    _pools[index].push_back(previous);
}

std::string Entity::ComponentName(int index) const { return _context->ComponentName(index); }

void Entity::CheckIndex(int index) const {
    VLM_ASSERT(index >= 0 && index < TotalComponents(), "component index {} out of range", index);
}

} // namespace ecs
