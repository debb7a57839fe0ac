#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : _roots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetSceneObject();
    }
    return nullptr;
}

SceneObject* Scene::FindDeep(std::string_view name) const {
    for (SceneObject* root : _roots) {
        if (root->Name() == name) return root;
        if (Transform* t = root->GetTransform().FindDeep(name)) return &t->GetSceneObject();
    }
    return nullptr;
}

void Scene::AdoptRoot(SceneObject& root) {
    assert(!root.GetTransform().Parent() && "only a root object changes scene");
    if (root._scene == this) return;
    if (root._scene) root._scene->RemoveRoot(&root);
    root._scene = this;
    AddRoot(&root);
}

void Scene::AddRoot(SceneObject* o) {
    if (std::find(_roots.begin(), _roots.end(), o) == _roots.end()) _roots.push_back(o);
}

void Scene::RemoveRoot(SceneObject* o) { _roots.erase(std::remove(_roots.begin(), _roots.end(), o), _roots.end()); }

} // namespace engine
