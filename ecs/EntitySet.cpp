#include "ecs/EntitySet.h"

#include <algorithm>

#include "ecs/Entity.h"

namespace ecs {

void EntitySet::Iterator::Relocate() {
    _layout = _set->_layout;
    _position = _set->LowerBound(_key);
    // The slot found may be the one visited last; step past it.
    if (_position < _set->_slots.size() && _set->_slots[_position].key == _key) ++_position;
}

bool EntitySet::Add(Entity* entity) {
    const int key = entity->CreationIndex();
    if (_slots.empty() || _slots.back().key < key) {
        _slots.push_back({key, entity});
        ++_count;
        return true;
    }
    std::size_t position = LowerBound(key);
    Slot& slot = _slots[position];
    if (slot.key == key) {
        if (slot.entity != nullptr) return false;
        slot.entity = entity;
        --_holes;
        ++_count;
        return true;
    }
    _slots.insert(_slots.begin() + static_cast<std::ptrdiff_t>(position), Slot{key, entity});
    ++_layout;
    ++_count;
    return true;
}

bool EntitySet::Remove(Entity* entity) {
    std::size_t position = LowerBound(entity->CreationIndex());
    if (position >= _slots.size() || _slots[position].entity != entity) return false;
    _slots[position].entity = nullptr;
    --_count;
    ++_holes;
    if (_slots.back().entity == nullptr) {
        while (!_slots.empty() && _slots.back().entity == nullptr) {
            _slots.pop_back();
            --_holes;
        }
        ++_layout;
    }
    if (_holes > 16 && _holes > _count) Compact();
    return true;
}

bool EntitySet::Contains(const Entity* entity) const {
    std::size_t position = LowerBound(entity->CreationIndex());
    return position < _slots.size() && _slots[position].entity == entity;
}

void EntitySet::Clear() {
    _slots.clear();
    _count = 0;
    _holes = 0;
    ++_layout;
}

Entity* EntitySet::First() const {
    for (const Slot& slot : _slots)
        if (slot.entity) return slot.entity;
    return nullptr;
}

std::size_t EntitySet::LowerBound(int key) const {
    // Branch-free halving (conditional moves): members are found by key at every leave.
    std::size_t count = _slots.size();
    if (count == 0) return 0;
    const Slot* base = _slots.data();
    while (count > 1) {
        const std::size_t half = count / 2;
        base = base[half].key < key ? base + half : base;
        count -= half;
    }
    return static_cast<std::size_t>(base - _slots.data()) + (base->key < key ? 1 : 0);
}

void EntitySet::Compact() {
    auto end = std::remove_if(_slots.begin(), _slots.end(), [](const Slot& slot) { return slot.entity == nullptr; });
    _slots.erase(end, _slots.end());
    _holes = 0;
    ++_layout;
}

} // namespace ecs
