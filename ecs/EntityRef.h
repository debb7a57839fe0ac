#pragma once
// A reference to an entity that reads as null once that entity is destroyed, even after the context
// reused the object for a new entity or was reset. It remembers the entity's version and compares it
// on every read. Converts to a plain pointer (null when gone), so it can be tested and compared like one.
//
// Reading a reference is valid while the referenced entity's context exists.

#include <cstddef>
#include <cstdint>

namespace ecs {

template <typename TEntity> class EntityRef {
public:
    EntityRef() = default;
    EntityRef(std::nullptr_t) {}
    EntityRef(TEntity* entity) : _entity(entity), _version(entity ? entity->Version() : 0) {}

    // The entity, or null when none was set or it was destroyed since.
    TEntity* Get() const {
        return _entity && _entity->IsEnabled() && _entity->Version() == _version ? _entity : nullptr;
    }
    operator TEntity*() const { return Get(); }
    TEntity* operator->() const { return Get(); }

    // True when an entity was set and is gone.
    bool IsGone() const { return _entity && !Get(); }

private:
    TEntity* _entity = nullptr;
    std::uint32_t _version = 0;
};

} // namespace ecs
