#include "ecs/EntitySet.h"

#include <algorithm>

#include "ecs/Entity.h"

namespace ecs {

EntitySet::Iterator::Iterator(const EntitySet* set, std::size_t position)
    : _set(set), _position(position), _layout(set->_layout) {
    SkipHoles();
}

EntitySet::Iterator& EntitySet::Iterator::operator++() {
    if (_layout != _set->_layout) {
        _layout = _set->_layout;
        _position = _set->LowerBound(_key);
        // The slot found may be the one visited last; step past it.
        if (_position < _set->_slots.size() && _set->_slots[_position].key == _key) ++_position;
    } else {
        ++_position;
    }
    SkipHoles();
    return *this;
}

void EntitySet::Iterator::SkipHoles() {
    const auto& slots = _set->_slots;
    while (_position < slots.size() && slots[_position].entity == nullptr) ++_position;
    if (_position < slots.size()) _key = slots[_position].key;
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
    auto it = std::lower_bound(_slots.begin(), _slots.end(), key,
                               [](const Slot& slot, int value) { return slot.key < value; });
    return static_cast<std::size_t>(it - _slots.begin());
}

void EntitySet::Compact() {
    auto end = std::remove_if(_slots.begin(), _slots.end(), [](const Slot& slot) { return slot.entity == nullptr; });
    _slots.erase(end, _slots.end());
    _holes = 0;
    ++_layout;
}

} // namespace ecs
