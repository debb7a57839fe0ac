/*
 * Keeps a scene object and its Game entity in step, driven by start, pool messages and
 * destruction. CreateEntity collects hooks into _interfaces, then creates, links and fills the
 * entity before calling them; DestroyEntity runs the same list, then undoes the link and the
 * entity. Init has to come first, since binding reads both injected pointers.
 */
#include "game/ecs/binding/SceneObjectEntity.h"

#include <algorithm>

#include "ecs/EntityLink.h"
#include "ecsgen/Entities.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/pooling/PoolMessages.h"

namespace Velmora {

void SceneObjectEntity::Init(Contexts& contexts, EntityProcessorService& service) {
    _contexts = &contexts;
    _service = &service;
}

// An inactive object stays unbound here and can still be bound by a pool message; one already
// bound is left alone by CreateEntity.
void SceneObjectEntity::Start() {
    if (GetSceneObject().ActiveInHierarchy()) CreateEntity();
}

void SceneObjectEntity::OnDestroy() {
    DestroyEntity();
}

void SceneObjectEntity::OnMessage(std::string_view method) {
    if (method == StartPooledMessage)
        CreateEntity();
    else if (method == DestroyPooledMessage)
        DestroyEntity();
}

void SceneObjectEntity::CreateEntity() {
    if (_entity.Get()) return;
    ReleaseLink(); // an entity that went with a context reset
    _interfaces.clear();
    GetInterfacesFromTransform(GetTransform(), false);
    // Names are resolved before the entity exists, so a failure has only the gathered list to
    // undo.
    if (!GatherProcessors()) {
        _interfaces.clear();
        return;
    }
    GameEntity* entity = _contexts->game.CreateEntity();
    _entity = entity;
    ecs::LinkEntity(GetSceneObject(), entity);
    _linked = true;
    entity->ReplaceSceneObject(&GetSceneObject());
    entity->ReplaceTransform(&GetTransform());
    // A hook may gather more (an extender below the object); those are told at once, so walk a copy.
    auto hooks = _interfaces;
    for (Hook& hook : hooks)
        if (!hook.component.IsGone()) hook.hook->OnEntityCreated(*_contexts, *this);
}

// Stops at the first unknown name. With a known name at index 0 and an unknown one at 1, one
// processor is already listed when false is returned; the caller clears it.
bool SceneObjectEntity::GatherProcessors() {
    for (std::size_t i = 0; i < componentProcessors.size(); ++i) {
        const std::string& name = componentProcessors[i];
        ISceneObjectEntity* processor = _service->GetProcessorByName(name);
        if (!processor) {
            engine::Log::Error(
                "SceneObjectEntity of '{}': componentProcessors[{}]: unknown processor '{}'; the object "
                "stays unbound",
                GetSceneObject().Name(), i, name);
            return false;
        }
        _interfaces.push_back({processor, {}});
    }
    return true;
}

void SceneObjectEntity::DestroyEntity() {
    GameEntity* entity = _entity.Get();
    // No entity but still linked means the entity went without an unbind: hooks are skipped, yet
    // link and list are cleared.
    if (!entity && !_linked) return;
    if (entity) {
        auto hooks = _interfaces;
        for (Hook& hook : hooks)
            if (!hook.component.IsGone()) hook.hook->OnEntityDestroyed(*_contexts, *this);
    }
    ReleaseLink();
    // Hooks have run since the entity was read and may have destroyed it, so it is destroyed only
    // while still enabled.
    if (entity && entity->IsEnabled()) entity->Destroy();
    _entity = nullptr;
    _interfaces.clear();
}

void SceneObjectEntity::ReleaseLink() {
    if (!_linked) return;
    _linked = false;
    if (ecs::EntityLink* link = ecs::GetEntityLink(GetSceneObject()); link && link->GetEntity())
        link->Unlink();
}

void SceneObjectEntity::GetInterfacesFromTransform(engine::Transform& t, bool callEventsImmediate) {
    engine::SceneObject& object = t.GetSceneObject();
    // The binding's own transform is exempt: it carries a SceneObjectEntity itself, which would
    // end the walk at once.
    if (&t != &GetTransform() && object.GetComponent<SceneObjectEntity>()) return;
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) continue;
        auto* hook = dynamic_cast<ISceneObjectEntity*>(component.get());
        // A second walk over the same subtree finds its hooks already listed, so none is told or
        // added twice.
        if (!hook || IsGathered(hook)) continue;
        if (callEventsImmediate && _entity.Get()) hook->OnEntityCreated(*_contexts, *this);
        _interfaces.push_back({hook, engine::WeakRef<engine::Component>(component.get())});
    }
    auto children = t.Children();
    for (engine::Transform* child : children)
        GetInterfacesFromTransform(*child, callEventsImmediate);
}

std::vector<ISceneObjectEntity*> SceneObjectEntity::Interfaces() const {
    std::vector<ISceneObjectEntity*> hooks;
    hooks.reserve(_interfaces.size());
    for (const Hook& hook : _interfaces)
        hooks.push_back(hook.hook);
    return hooks;
}

bool SceneObjectEntity::IsGathered(const ISceneObjectEntity* hook) const {
    return std::any_of(_interfaces.begin(), _interfaces.end(),
                       [hook](const Hook& h) { return h.hook == hook; });
}

} // namespace Velmora
