#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name) : _engine(&engine), _name(std::move(name)) {}
SceneObject::~SceneObject() = default;

Scene* SceneObject::GetScene() const {
    const Transform& root = const_cast<Transform&>(_transform).Root();
    return root.GetSceneObject()._scene;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (!t->GetSceneObject()._activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    OnHierarchyActivationMaybeChanged(wasActive);
}

void SceneObject::OnHierarchyActivationMaybeChanged(bool wasActive) {
    if (_constructing || IsDestroyed()) return;
    if (wasActive != ActiveInHierarchy()) RefreshSubtree();
}

void SceneObject::RefreshSubtree() {
    if (_constructing || IsDestroyed()) return;
    bool live = ActiveInHierarchy();
    // Copy: a callback may add components.
    auto components = _components;
    for (auto& c : components)
        if (!c->IsDestroyed()) c->RefreshLifecycle(live);
    auto children = _transform.Children();
    for (Transform* child : children) child->GetSceneObject().RefreshSubtree();
}

Component& SceneObject::AttachComponent(std::shared_ptr<Component> component) {
    component->_owner = this;
    _components.push_back(component);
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
    SendMessage(method);
    auto children = _transform.Children();
    for (Transform* child : children) child->GetSceneObject().BroadcastMessage(method);
}

void SceneObject::Unlink() {
    if (_transform.Parent()) _transform.DetachFromParent();
    else if (_scene) _scene->RemoveRoot(this);
    _scene = nullptr;
}

int SceneObject::RootIndex() const {
    if (!_scene) return 0;
    auto& roots = _scene->RootObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void SceneObject::AfterParentChange(Scene* previousScene) {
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
