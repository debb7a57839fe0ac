#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
// Bumped by every change of an active flag or a parent: a walk that cached "active in the
// hierarchy" for a subtree knows when a callback made that stale.
std::uint64_t g_hierarchyChanges = 0;
} // namespace

SceneObject::SceneObject(Engine& engine, std::string name) : _engine(&engine), _name(std::move(name)) {}
SceneObject::~SceneObject() = default;

Scene* SceneObject::GetScene() const {
    const Transform& root = const_cast<Transform&>(_transform).Root();
    return root.GetSceneObject()._scene;
}

bool SceneObject::ActiveInHierarchy() const {
    // Kept until any active flag or parent changes anywhere; the parent answers from its own copy.
    if (_activeSeenAt == g_hierarchyChanges) return _activeInHierarchy;
    const Transform* parent = _transform.Parent();
    const bool active = _activeSelf && (!parent || parent->GetSceneObject().ActiveInHierarchy());
    _activeInHierarchy = active;
    _activeSeenAt = g_hierarchyChanges;
    return active;
}

void SceneObject::NoteHierarchyChange() { ++g_hierarchyChanges; }

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    ++g_hierarchyChanges;
    NoteStructureChange();
    OnHierarchyActivationMaybeChanged(wasActive);
}

void SceneObject::OnHierarchyActivationMaybeChanged(bool wasActive) {
    if (_constructing || IsDestroyed()) return;
    if (wasActive != ActiveInHierarchy()) RefreshSubtree();
}

void SceneObject::RefreshSubtree() {
    // Depth first, parents before children, as a loop. Callbacks may change the hierarchy on the
    // way: destroyed objects drop out (weak references) and a changed hierarchy is looked at again.
    struct Pending {
        WeakRef<SceneObject> object;
        bool parentLive;
        std::uint64_t seenAt; // g_hierarchyChanges when parentLive was true to the hierarchy
    };
    std::vector<Pending> stack;
    stack.push_back({this, false, g_hierarchyChanges - 1});
    while (!stack.empty()) {
        Pending next = std::move(stack.back());
        stack.pop_back();
        SceneObject* o = next.object.Get();
        if (!o || o->_constructing) continue;
        std::uint64_t seenAt = g_hierarchyChanges;
        bool live = next.seenAt == seenAt ? next.parentLive && o->_activeSelf : o->ActiveInHierarchy();
        auto components = o->_components; // a callback may add components
        for (auto& c : components)
            if (!c->IsDestroyed()) c->RefreshLifecycle(live);
        if (o->IsDestroyed()) continue;
        if (seenAt != g_hierarchyChanges) {
            live = o->ActiveInHierarchy();
            seenAt = g_hierarchyChanges;
        }
        const auto& children = o->_transform.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back({&(*it)->GetSceneObject(), live, seenAt});
    }
}

Component& SceneObject::AttachComponent(std::shared_ptr<Component> component) {
    component->_owner = this;
    _components.push_back(component);
    NoteStructureChange();
    component->OnAttached();
    if (!_constructing && !IsDestroyed()) component->RefreshLifecycle(ActiveInHierarchy());
    return *component;
}

void SceneObject::SendMessage(std::string_view method) {
    auto components = _components;
    for (auto& c : components)
        if (!c->IsDestroyed()) c->OnMessage(method);
}

void SceneObject::BroadcastMessage(std::string_view method) {
    std::vector<WeakRef<SceneObject>> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back().Get();
        stack.pop_back();
        if (!o) continue; // destroyed by an earlier receiver
        o->SendMessage(method);
        const auto& children = o->_transform.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.emplace_back(&(*it)->GetSceneObject());
    }
}

void SceneObject::Unlink() {
    if (_transform.Parent()) _transform.DetachFromParent();
    else if (_scene) _scene->RemoveRoot(this);
    _scene = nullptr;
}

int SceneObject::RootIndex() const {
    if (!_scene) return 0;
    const auto& roots = _scene->RootObjects(); // compacted: slots are indices
    return static_cast<int>(_rootSlot < roots.size() ? _rootSlot : roots.size());
}

void SceneObject::AfterParentChange(Scene* previousScene) {
    ++g_hierarchyChanges;
    NoteStructureChange();
    // A root belongs to a scene's root list; a child to its parent's scene.
    Transform* parent = _transform.Parent();
    if (parent) {
        if (_scene) {
            _scene->RemoveRoot(this);
            _scene = nullptr;
        }
    } else {
        Scene* scene = previousScene ? previousScene : _engine->Scenes().ActiveScene();
        _scene = scene;
        if (scene) scene->AddRoot(this);
    }
}

} // namespace engine
