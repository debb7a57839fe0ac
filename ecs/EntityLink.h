#pragma once
// The link from a scene object to its entity: an engine component on the object that holds the entity
// and retains it (with the link as owner) while linked, so the entity is not reused under the object.
//
// Link once, unlink once (misuse is reported as an EcsException). A link destroyed while still
// linked logs a warning and lets go of the entity. The entity's context must outlive the link.

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace ecs {

class Entity;

class EntityLink final : public engine::Component {
public:
    ~EntityLink() override;

    void Link(Entity* entity);
    void Unlink();
    // The linked entity, or null.
    Entity* GetEntity() const { return _entity; }
    template <typename TEntity> TEntity* GetEntity() const { return static_cast<TEntity*>(_entity); }

protected:
    void OnDestroy() override;

private:
    void LetGo();
    Entity* _entity = nullptr;
};

// Links `entity` to the object, adding the object's EntityLink first when it has none.
EntityLink& LinkEntity(engine::SceneObject& object, Entity* entity);
// Unlinks the object's EntityLink; an error when the object is not linked.
void UnlinkEntity(engine::SceneObject& object);
// The object's link, or null.
EntityLink* GetEntityLink(const engine::SceneObject& object);

} // namespace ecs
