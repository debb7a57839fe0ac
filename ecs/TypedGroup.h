#pragma once
// A group seen through the entity type of its context. A small value (one pointer); copy freely.

#include <vector>

#include "ecs/Group.h"

namespace ecs {

template <typename TEntity> class TypedGroup {
public:
    class Iterator {
    public:
        explicit Iterator(EntitySet::Iterator inner) : _inner(inner) {}
        TEntity* operator*() const { return static_cast<TEntity*>(*_inner); }
        Iterator& operator++() {
            ++_inner;
            return *this;
        }
        bool operator!=(EntitySet::Sentinel sentinel) const { return _inner != sentinel; }
        bool operator==(EntitySet::Sentinel sentinel) const { return _inner == sentinel; }

    private:
        EntitySet::Iterator _inner;
    };

    TypedGroup() = default;
    explicit TypedGroup(Group& group) : _group(&group) {}

    Group& Raw() const { return *_group; }
    operator Group&() const { return *_group; }
    int Count() const { return _group->Count(); }
    bool ContainsEntity(const TEntity* entity) const { return _group->ContainsEntity(entity); }
    TEntity* GetSingleEntity() const { return static_cast<TEntity*>(_group->GetSingleEntity()); }
    // Clears the buffer, appends the members in group order, returns the buffer.
    std::vector<TEntity*>& GetEntities(std::vector<TEntity*>& buffer) const {
        buffer.clear();
        for (Entity* entity : *_group) buffer.push_back(static_cast<TEntity*>(entity));
        return buffer;
    }

    Iterator begin() const { return Iterator(_group->begin()); }
    EntitySet::Sentinel end() const { return _group->end(); }

private:
    Group* _group = nullptr;
};

} // namespace ecs
