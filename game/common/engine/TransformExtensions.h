#pragma once
// Searches and edits over the transform hierarchy.

#include <string>
#include <string_view>

#include "engine/scene/Transform.h"

namespace Velmora::TransformExtensions {

// A descendant found by name or relative path ("Arm/Hand") below `transform` (Transform::Find);
// when there is none directly, the same search below each child in order. The first hit, or null.
engine::Transform* FindRecursive(const engine::Transform& transform, std::string_view name);

// Sets the active flag of every other child of the transform's parent. A root has no siblings
// under a parent: nothing changes.
void SiblingsSetAcitve(const engine::Transform& transform, bool isActive);

// "/Root/Child/Leaf": "/" + name for a root, otherwise the parent's path + "/" + name.
std::string GetScenePath(const engine::Transform& current);

} // namespace Velmora::TransformExtensions
