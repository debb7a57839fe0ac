/*
 * Walks the transform tree down to search by name, across to switch siblings, and up to build a
 * path for messages.
 */
#include "game/common/engine/TransformExtensions.h"

#include "engine/scene/SceneObject.h"

namespace Velmora::TransformExtensions {

engine::Transform* FindRecursive(const engine::Transform& transform, std::string_view name) {
    // The direct lookup runs before any child is entered, so a match here wins over one deeper in
    // an earlier child's subtree.
    if (engine::Transform* direct = transform.Find(name)) return direct;
    for (engine::Transform* child : transform.Children())
        if (engine::Transform* found = FindRecursive(*child, name)) return found;
    return nullptr;
}

void SiblingsSetAcitve(const engine::Transform& transform, bool isActive) {
    engine::Transform* parent = transform.Parent();
    if (!parent) return;
    // Activation may run behaviours that re-parent; walk a copy.
    auto siblings = parent->Children();
    for (engine::Transform* sibling : siblings)
        if (sibling != &transform) sibling->GetSceneObject().SetActive(isActive);
}

std::string GetScenePath(const engine::Transform& current) {
    const std::string& name = current.GetSceneObject().Name();
    // The root ends the upward recursion and supplies the leading slash, so names come out from
    // root to leaf.
    if (!current.Parent()) return "/" + name;
    return GetScenePath(*current.Parent()) + "/" + name;
}

} // namespace Velmora::TransformExtensions
