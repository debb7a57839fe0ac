#pragma once
// Builds the navigation mesh from a level's static walkable geometry when it is enabled (that is,
// when its level loads), and clears it again when disabled (the level unloads).
//
// Static geometry: the enabled, solid colliders of active objects on the layers of `layerMask`
// with no Rigidbody or CharacterController on their object or above: boxes and meshes as they are,
// spheres and capsules as their bounding boxes. Collected from the surface's whole scene, or from
// its own subtree with `childrenOnly`. Walkable are the upward faces flatter than agentMaxSlope;
// everything else (walls, posts, raised obstacles) is cut out, widened by agentRadius.

#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshSurface final : public Component {
public:
    // Authored.
    NavMeshBuildSettings settings;
    unsigned layerMask = 0xffffffffu;
    bool childrenOnly = false;

    // Collects the geometry and builds the engine's mesh now. False (logged) when nothing walkable came out.
    bool BuildNavMesh();
    void CollectGeometry(std::vector<Vector3>& vertices, std::vector<int>& triangles) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    unsigned _builtGeneration = 0;
    bool _built = false;
};

} // namespace engine
