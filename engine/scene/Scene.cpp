/*
 * Keeps a scene's roots in a vector where removal blanks a slot instead of shifting the rest, and
 * each root remembers its slot, so no search is needed. Lookups skip the blanks; RootObjects
 * closes them before handing out the list.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Assert.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    // For "Canvas/StartButton" the slash is at 6, so this is "Canvas" and the rest starts at 7;
    // without a slash, npos takes the whole path.
    std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : _roots) {
        if (!root || root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetSceneObject();
    }
    return nullptr;
}

SceneObject* Scene::FindDeep(std::string_view name) const {
    for (SceneObject* root : _roots) {
        if (!root) continue;
        if (root->Name() == name) return root;
        if (Transform* t = root->GetTransform().FindDeep(name)) return &t->GetSceneObject();
    }
    return nullptr;
}

void Scene::AdoptRoot(SceneObject& root) {
    VLM_ASSERT(!root.GetTransform().Parent(), "'{}' has a parent: only a root object changes scene", root.Name());
    if (root._scene == this) return;
    // Must precede AddRoot, which ignores an object that still has a slot.
    if (root._scene) root._scene->RemoveRoot(&root);
    root._scene = this;
    AddRoot(&root);
}

const std::vector<SceneObject*>& Scene::RootObjects() const {
    if (_holes) Compact();
    return _roots;
}

void Scene::AddRoot(SceneObject* o) {
    if (o->_rootSlot != SceneObject::NoRootSlot) return; // a root here already
    o->_rootSlot = _roots.size();
    _roots.push_back(o);
}

void Scene::RemoveRoot(SceneObject* o) {
    std::size_t slot = o->_rootSlot;
    if (slot >= _roots.size() || _roots[slot] != o) return;
    _roots[slot] = nullptr;
    o->_rootSlot = SceneObject::NoRootSlot;
    ++_holes;
}

// Keeps the order: [A, null, B] becomes [A, B], B's slot going from 2 to 1. Writes stay at or
// behind the read position.
void Scene::Compact() const {
    std::size_t kept = 0;
    for (SceneObject* o : _roots) {
        if (!o) continue;
        o->_rootSlot = kept;
        _roots[kept++] = o;
    }
    _roots.resize(kept);
    _holes = 0;
}

} // namespace engine
