#pragma once
// A static triangle mesh (floors and set pieces that are not boxes). The triangles are authored in
// the object's local space; three indices per triangle. A mesh never belongs to a moving body: on
// an object with a Rigidbody it is still a separate static shape that follows the transform.
// Triangles are collided from both sides; the navigation mesh builder needs floors wound so that
// their normal points up (+Y).

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    // Authored.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    // Call after changing the lists at run time.
    void MeshChanged() { ShapeChanged(); }

    ColliderShape Shape() const override;
};

} // namespace engine
