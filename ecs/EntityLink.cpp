/*
 * Keeps one entity retained on behalf of a scene object and gives the hold back exactly once. The
 * free functions find or add the component and forward to its Link and Unlink, which reject calls
 * made in the wrong state. Unlink, OnDestroy and the destructor all end in LetGo, which does
 * nothing when no entity is held.
 */
#include "ecs/EntityLink.h"

#include <fmt/format.h>

#include "ecs/EcsException.h"
#include "ecs/Entity.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace ecs {

namespace {

std::string ObjectName(const engine::Component& link) {
    return link.GetSceneObject().Name();
}

} // namespace

EntityLink::~EntityLink() { LetGo(); }

void EntityLink::Link(Entity* entity) {
    if (_entity)
        Misuse(fmt::format("EntityLink of '{}' is already linked to {}!", ObjectName(*this),
                           _entity->ToString()),
               "Unlink it before linking another entity.");
    if (!entity || !entity->IsEnabled())
        Misuse(
            fmt::format("EntityLink of '{}' cannot link a destroyed or missing entity!", ObjectName(*this)),
            "Link live entities only.");
    // Retained before the pointer is stored, so if Retain throws, the link stays empty and LetGo
    // will not release a hold that was never taken.
    entity->Retain(this);
    _entity = entity;
}

void EntityLink::Unlink() {
    if (!_entity)
        Misuse(fmt::format("EntityLink of '{}' is not linked to an entity!", ObjectName(*this)),
               "Only a linked EntityLink can be unlinked.");
    LetGo();
}

void EntityLink::OnDestroy() {
    if (!_entity) return;
    engine::Log::Warning("EntityLink of '{}' got destroyed but is still linked to {}! Unlink it before the object goes.",
                         ObjectName(*this), _entity->ToString());
    LetGo();
}

void EntityLink::LetGo() {
    Entity* entity = _entity;
    // Cleared before the release, so the destructor running after OnDestroy or Unlink finds null
    // and does not release twice.
    _entity = nullptr;
    if (entity) entity->Release(this);
}

EntityLink& LinkEntity(engine::SceneObject& object, Entity* entity) {
    EntityLink* link = GetEntityLink(object);
    if (!link) link = &object.AddComponent<EntityLink>();
    link->Link(entity);
    return *link;
}

void UnlinkEntity(engine::SceneObject& object) {
    // The component stays on the object after unlinking, so a later LinkEntity reuses it.
    EntityLink* link = GetEntityLink(object);
    if (!link)
        Misuse(fmt::format("Cannot unlink '{}': it has no EntityLink!", object.Name()),
               "Only linked scene objects can be unlinked.");
    link->Unlink();
}

EntityLink* GetEntityLink(const engine::SceneObject& object) { return object.GetComponent<EntityLink>(); }

} // namespace ecs
