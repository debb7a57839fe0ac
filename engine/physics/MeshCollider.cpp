/*
 * Describes the mesh by pointers to the collider's own lists, which must outlive the returned
 * shape.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.vertices = &vertices;
    s.triangles = &triangles;
    return s;
}

} // namespace engine
