/*
 * Keeps entity slots sorted by creation index and does the work that moves them: inserting,
 * dropping holes and finding a place by key. Whenever slots move or disappear, _layout goes up,
 * which sends running iterators through PositionAfter. Members store their own slot number, so a
 * shift is followed by Renumber.
 */
#include "ecs/EntitySet.h"

#include <algorithm>

#include "ecs/Entity.h"

namespace ecs {

std::size_t EntitySet::PositionAfter(int key) const {
    std::size_t position = LowerBound(key);
    // The slot found may be the one visited last; step past it.
    if (position < _slots.size() && _slots[position].key == key) ++position;
    return position;
}

bool EntitySet::Insert(Entity* entity, std::uint32_t& place) {
    const int key = entity->CreationIndex();
    const std::size_t position = LowerBound(key);
    Slot& slot = _slots[position];
    // A hole with this key is the place the entity left. Refilling it moves no slot, so _layout
    // stays and iterators keep their positions.
    if (slot.key == key && slot.entity == nullptr) {
        slot.entity = entity;
        place = Entity::MemberPlace(position);
        --_holes;
        ++_count;
        return true;
    }
    _slots.insert(_slots.begin() + static_cast<std::ptrdiff_t>(position), Slot{key, entity});
    Renumber(position);
    ++_layout;
    ++_count;
    return true;
}

void EntitySet::Tidy() {
    if (!_slots.empty() && _slots.back().entity == nullptr) {
        while (!_slots.empty() && _slots.back().entity == nullptr) {
            _slots.pop_back();
            --_holes;
        }
        ++_layout;
    }
    // Squeezing waits for at least 17 holes that also outnumber the members: with 10 members 17
    // holes are enough, with 20 it takes 21.
    if (_holes > 16 && _holes > _count) Compact();
}

bool EntitySet::Contains(const Entity* entity) const { return entity->IsMemberOf(_membership); }

Entity* EntitySet::First() const {
    for (const Slot& slot : _slots)
        if (slot.entity) return slot.entity;
    return nullptr;
}

// Gives the first slot whose key is not below `key`, or the size if there is none. For keys 2, 5,
// 9 and key 6 the base moves to 5, stays there, and the last comparison adds one: position 2.
std::size_t EntitySet::LowerBound(int key) const {
    // Branch-free halving (conditional moves).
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
    Renumber(0);
    _holes = 0;
    ++_layout;
}

void EntitySet::Renumber(std::size_t first) {
    for (std::size_t i = first; i < _slots.size(); ++i)
        if (_slots[i].entity) _slots[i].entity->PlaceIn(_membership) = Entity::MemberPlace(i);
}

} // namespace ecs
