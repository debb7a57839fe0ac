#pragma once
// The 3D physics world of an engine (one per Engine, made on first use with
// engine.GetModule<PhysicsWorld>()). Bodies, colliders and joints join it by themselves while they
// are enabled; the game only steps it and asks it questions.
//
// Stepping: the world never advances by itself. Simulate(dt) performs exactly one step of dt
// seconds; the game calls it from its fixed-step tree. Inside that call, in this order:
//   1. kinematic bodies and free colliders move to their transforms; joints whose bodies arrived are made
//   2. one simulation step
//   3. dynamic bodies write their poses to their transforms
//   4. trigger contacts are found at the new poses and delivered to behaviours:
//      OnTriggerExit for pairs that separated, OnTriggerEnter for new pairs, OnTriggerStay for the
//      pairs that already touched in the previous step (so a new pair gets Enter, not Stay, first).
// A pair is reported when one of the two colliders is a trigger, their layers collide in the matrix,
// and at least one of them has a body (a Rigidbody or CharacterController on its object or above).
// Each side's callback goes to every active, enabled behaviour of that collider's own object. A pair
// that no behaviour on either side can hear (none there has the callbacks, as each shows when first
// called) is not looked for; if a listener joins while they overlap, the pair begins with an Enter.
//
// Queries see the world as of the last Simulate plus every move made since (controllers,
// teleports, colliders that joined). Main thread only.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsHits.h"

namespace engine {

namespace physics_internal {
class WorldImpl;
}

class PhysicsWorld final : public EngineModule {
public:
    // Loads the collision matrix from <dataRoot>/layers.json.
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    Engine& GetEngine() const { return _engine; }

    // Metres per second squared; (0, -9.81, 0) by default.
    Vector3 Gravity() const;
    void SetGravity(const Vector3& gravity);

    // One step of `dt` seconds (ignored when dt <= 0, or when called from inside a contact callback).
    void Simulate(float dt);

    CollisionMatrix& Matrix() { return _matrix; }
    const CollisionMatrix& Matrix() const { return _matrix; }

    // The nearest collider hit by the ray within maxDistance whose object's layer is in layerMask.
    // `direction` need not be normalised. Triggers only count with includeTriggers.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, unsigned layerMask,
                 RaycastHit& hit, bool includeTriggers = false) const;
    // Colliders overlapping the sphere on the layers of layerMask, nearest centre first, at most
    // maxResults of them (written to `results`, which is cleared first). Returns their number.
    std::size_t OverlapSphere(const Vector3& center, float radius, unsigned layerMask, bool includeTriggers,
                              std::size_t maxResults, std::vector<OverlapHit>& results) const;

    // Contacts between the two colliders are no longer looked for (a pair in contact ends with its exits
    // at the next step), while both stay in the world: one that leaves it (disabled, deactivated,
    // destroyed, made another kind) forgets what it ignored. For a body of several colliders the pair
    // is only skipped as a whole when all of them are ignored.
    void IgnoreCollision(Collider& a, Collider& b);

    // Diagnostics.
    long long StepCount() const { return _steps; }
    std::size_t BodyCount() const;
    std::size_t ColliderCount() const;
    std::size_t ContactCount() const;
    bool IsSimulating() const { return _simulating; }
    // Off: a moved box of no dynamic body walks the broadphase's trees as in Bullet, for comparing the
    // two; on (as made) it looks only among the dynamic bodies, with the same pairs in the same order.
    void SetBroadphaseShortcut(bool on);

    // Internal: the components' access to the implementation.
    physics_internal::WorldImpl& Internal() { return *_impl; }

private:
    Engine& _engine;
    CollisionMatrix _matrix;
    std::unique_ptr<physics_internal::WorldImpl> _impl;
    long long _steps = 0;
    bool _simulating = false;
};

} // namespace engine
