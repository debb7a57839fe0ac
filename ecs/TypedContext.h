/*
 * Wraps the untyped context and casts its entities down to TEntity; the casts are unchecked and
 * rely on the entity type handed to the base constructor.
 */
#pragma once
// A context whose entities are of one entity type (the generated GameEntity, ...).

#include <memory>
#include <vector>

#include "ecs/Context.h"
#include "ecs/TypedGroup.h"

namespace ecs {

template <typename TEntity> class TypedContext : public Context {
public:
    TypedContext(int totalComponents, int startCreationIndex, ContextInfo info)
        : Context(totalComponents, startCreationIndex, std::move(info), EntityType::Of<TEntity>()) {}

    TEntity* CreateEntity() { return static_cast<TEntity*>(Context::CreateEntity()); }
    TypedGroup<TEntity> GetGroup(const Matcher& matcher) { return TypedGroup<TEntity>(Context::GetGroup(matcher)); }
    // Replaces what the buffer held and returns the same buffer, so a caller can reuse its storage
    // from call to call.
    std::vector<TEntity*>& GetEntities(std::vector<TEntity*>& buffer) const {
        buffer.clear();
        for (Entity* entity : Entities()) buffer.push_back(static_cast<TEntity*>(entity));
        return buffer;
    }
};

} // namespace ecs
