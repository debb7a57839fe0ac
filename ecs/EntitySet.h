#pragma once
// The member list of a group (and of a context): entities ordered by ascending creation index.
//
// Order is part of the behaviour: systems walk groups in this order, so it must not depend on
// addresses or hashing. Ascending creation index is the order in which the entities were created,
// whatever order they joined in; an entity that leaves does not move the others, and one that leaves
// and joins again gets its old place back.
//
// Storage is a sorted vector of (creation index, entity) slots. A leaving entity leaves a hole that
// keeps its key, so removal costs no shifting; holes are squeezed out once they outnumber the members.
// Every entity remembers its slot in each set it belongs to (the set's `membership` number), so
// joining at the end, leaving and membership tests are O(1); a leaving entity also remembers its hole,
// so that rejoining finds it without a search. Only a join into the middle searches (binary) and
// shifts. Once the vector has grown, joining and leaving allocate nothing.
//
// Iteration is safe while entities join or leave: the cursor remembers the last creation index it
// visited and finds its place again after the slots moved, so no entity is visited twice, an entity
// that left before it was reached is skipped, and one that joined ahead of the cursor is visited.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ecs {

class Entity;

class EntitySet {
    struct Slot {
        int key;
        Entity* entity; // null for a hole
    };

public:
    class Sentinel {};

    class Iterator {
    public:
        Iterator(const EntitySet* set, std::size_t position) : _set(set), _position(position), _layout(set->_layout) {
            SkipHoles();
        }
        Entity* operator*() const { return _set->_slots[_position].entity; }
        Iterator& operator++() {
            if (_layout == _set->_layout) [[likely]] {
                ++_position;
            } else {
                _layout = _set->_layout;
                _position = _set->PositionAfter(_key);
            }
            SkipHoles();
            return *this;
        }
        bool operator!=(Sentinel) const { return _position < _set->_slots.size(); }
        bool operator==(Sentinel sentinel) const { return !(*this != sentinel); }

    private:
        void SkipHoles() {
            const auto& slots = _set->_slots;
            while (_position < slots.size() && slots[_position].entity == nullptr) ++_position;
            if (_position < slots.size()) _key = slots[_position].key;
        }
        const EntitySet* _set;
        std::size_t _position;
        int _key = 0;
        std::uint64_t _layout;
    };

    // `membership` numbers the sets of one context (0 for the context's own list, 1 + id for groups).
    explicit EntitySet(int membership) : _membership(membership) {}
    EntitySet(const EntitySet&) = delete;
    EntitySet& operator=(const EntitySet&) = delete;

    // Adds the entity at its place; false when it is already a member.
    inline bool Add(Entity* entity);
    // False when it was not a member.
    inline bool Remove(Entity* entity);
    bool Contains(const Entity* entity) const;
    int Count() const { return _count; }
    bool Empty() const { return _count == 0; }
    // The first member, or null.
    Entity* First() const;

    Iterator begin() const { return Iterator(this, 0); }
    Sentinel end() const { return {}; }

private:
    // The joins and leaves that move slots, out of line.
    bool Insert(Entity* entity, std::uint32_t& place);
    void Tidy();
    std::size_t LowerBound(int key) const;
    // Where a cursor that visited `key` goes on after the slots moved.
    std::size_t PositionAfter(int key) const;
    void Compact();
    // Tells the members from `first` on where they now stand.
    void Renumber(std::size_t first);

    int _membership;
    std::vector<Slot> _slots;
    int _count = 0;
    int _holes = 0;
    // Bumped whenever slots move, so that cursors know to find their place again.
    std::uint64_t _layout = 0;
};

} // namespace ecs
