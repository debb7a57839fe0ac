/*
 * Gathers collider shapes from the scene as world-space triangles and hands them to
 * NavMesh::Build. Collect walks the object tree and passes over what a body moves,
 * CollectColliders reduces each remaining collider to a box or a mesh, and GeometryCollector
 * appends the vertices and indices to the caller's two vectors. Enabling the surface builds the
 * mesh; disabling it clears the mesh, provided the generation is still the one recorded after the
 * build.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Corner i of a box has x, y, z on the positive side where bits 0, 1, 2 of i are set.
constexpr int BoxFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};

bool HasBody(const SceneObject& o) { return o.GetComponent<Rigidbody>() || o.GetComponent<CharacterController>(); }

bool MovesOrIsMoved(const SceneObject& o) {
    for (const Transform* t = &o.GetTransform(); t; t = t->Parent())
        if (HasBody(t->GetSceneObject())) return true;
    return false;
}

class GeometryCollector {
public:
    GeometryCollector(std::vector<Vector3>& v, std::vector<int>& t) : _vertices(v), _triangles(t) {}

    void Box(const Transform& t, const Vector3& center, const Vector3& half) {
        Vector3 corners[8];
        for (int i = 0; i < 8; ++i) {
            // Corner 5 is binary 101, so its signs are (+1, -1, +1).
            Vector3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
            corners[i] = t.TransformPoint(center + sign * half);
        }
        Vector3 middle = t.TransformPoint(center);
        for (const auto& face : BoxFaces) {
            Vector3 p[4] = {corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]};
            Vector3 outward = (p[0] + p[1] + p[2] + p[3]) * 0.25f - middle;
            // The faces in BoxFaces are not wound consistently, so each is tested in world space.
            // For the top face {2, 3, 7, 6} of a box with half size 1, the edges (2, 0, 0) and (2,
            // 0, 2) cross to (0, -4, 0), while outward is (0, 1, 0). The dot product is -4, so the
            // face is flipped and its normal points up, as the builder needs for walkable ground.
            bool flip = math::Dot(math::Cross(p[1] - p[0], p[2] - p[0]), outward) < 0;
            Quad(p, flip);
        }
    }

    void Mesh(const Transform& t, const MeshCollider& m) {
        if (m.triangles.size() % 3 != 0) return;
        // Taken before the vertices are appended: mesh indices count from 0, while the shared list
        // may already hold other colliders.
        int base = static_cast<int>(_vertices.size());
        for (const Vector3& v : m.vertices) _vertices.push_back(t.TransformPoint(v));
        for (int index : m.triangles) {
            // One bad index drops the whole mesh. This pass runs before any index is written, so
            // no partial mesh gets in; the vertices already appended stay, but no triangle refers
            // to them.
            if (index < 0 || static_cast<std::size_t>(index) >= m.vertices.size()) return;
        }
        for (int index : m.triangles) _triangles.push_back(base + index);
    }

private:
    // The four points must run around the face, since it is split along the diagonal from p[0] to
    // p[2]. Flipping swaps the last two indices of both triangles. Faces share no vertices, so a
    // box adds 24 vertices and 36 indices.
    void Quad(const Vector3 (&p)[4], bool flip) {
        int base = static_cast<int>(_vertices.size());
        _vertices.insert(_vertices.end(), p, p + 4);
        const int order[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
        for (int i : order[flip ? 1 : 0]) _triangles.push_back(base + i);
    }

    std::vector<Vector3>& _vertices;
    std::vector<int>& _triangles;
};

// The solid colliders of one object that no body moves.
void CollectColliders(const SceneObject& o, GeometryCollector& out) {
    const Transform& t = o.GetTransform();
    for (Collider* c : o.GetComponents<Collider>()) {
        if (!c->Enabled() || c->IsTrigger()) continue;
        ColliderShape s = c->Shape();
        switch (s.kind) {
        case ColliderShape::Kind::Box: out.Box(t, c->Center(), s.size * 0.5f); break;
        case ColliderShape::Kind::Sphere: out.Box(t, c->Center(), Vector3(s.radius)); break;
        case ColliderShape::Kind::Capsule: {
            Vector3 half(s.radius);
            // The half extent along the capsule's axis never falls below the radius: height 2 with
            // radius 0.5 gives 1, but height 0.6 gives 0.5 rather than 0.3.
            half[static_cast<int>(s.direction)] = std::max(s.height * 0.5f, s.radius);
            out.Box(t, c->Center(), half);
            break;
        }
        case ColliderShape::Kind::Mesh: out.Mesh(t, static_cast<const MeshCollider&>(*c)); break;
        }
    }
}

// `root` and everything below it, parents before children, in child order. A loop with its own
// stack, not recursion: how deep objects nest is up to the data. Whether a body moves an object is
// carried down, so each object is looked at once.
void Collect(const SceneObject& root, unsigned layerMask, GeometryCollector& out) {
    struct Visit {
        const SceneObject* object;
        bool movedFromAbove;
    };
    const Transform* parent = root.GetTransform().Parent();
    // With childrenOnly the walk can start below a moving object, so the ancestors of the root are
    // checked once here.
    std::vector<Visit> pending{{&root, parent && MovesOrIsMoved(parent->GetSceneObject())}};
    while (!pending.empty()) {
        // The entry is copied, not referenced, because pop_back destroys it and the pushes below
        // may reallocate the stack.
        const auto [o, movedFromAbove] = pending.back();
        pending.pop_back();
        if (!o->ActiveInHierarchy()) continue; // nor is anything below it
        bool moved = movedFromAbove || HasBody(*o);
        // The mask filters this object's own colliders; its children are still visited and tested
        // on their own layers.
        if (!moved && ((layerMask >> o->Layer()) & 1u)) CollectColliders(*o, out);
        const auto& children = o->GetTransform().Children();
        // Pushed in reverse so that the first child is on top of the stack and is visited next.
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back({&(*it)->GetSceneObject(), moved});
    }
}

} // namespace

void NavMeshSurface::CollectGeometry(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
    vertices.clear();
    triangles.clear();
    GeometryCollector out(vertices, triangles);
    Scene* scene = GetSceneObject().GetScene();
    // An object outside any scene has no roots to walk, so its own subtree is used instead.
    if (childrenOnly || !scene) {
        Collect(GetSceneObject(), layerMask, out);
        return;
    }
    for (SceneObject* root : scene->RootObjects()) Collect(*root, layerMask, out);
}

bool NavMeshSurface::BuildNavMesh() {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    CollectGeometry(vertices, triangles);
    NavMesh& mesh = GetEngine().GetModule<NavMesh>();
    _built = mesh.Build(settings, vertices, triangles, "NavMeshSurface on '" + GetSceneObject().Name() + "'");
    // Read after Build, which raises the number even when it fails. If this surface recorded 1 and
    // another then built 2, disabling this one finds 2 and leaves the newer mesh alone.
    _builtGeneration = mesh.Generation();
    return _built;
}

void NavMeshSurface::OnEnable() { BuildNavMesh(); }

void NavMeshSurface::OnDisable() {
    // The module may be absent here, and there is then nothing to clear.
    NavMesh* mesh = GetEngine().FindModule<NavMesh>();
    // Only the mesh this surface built; a later level's surface may have replaced it.
    if (mesh && mesh->Generation() == _builtGeneration) mesh->Clear();
    _built = false;
}

} // namespace engine
