#pragma once
// The Bullet side of the physics world: records of every body, collider and joint, the stepping,
// the trigger contact table and the queries. Included only by engine/physics/*.cpp.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsHits.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine {
class Behaviour;
class CharacterController;
class Collider;
class CollisionMatrix;
class Component;
class Joint;
class PhysicsWorld;
class Rigidbody;
class SceneObject;
} // namespace engine

namespace engine::physics_internal {

struct BodyRecord;
struct ColliderRecord;
struct JointRecord;

// Stored in every Bullet object's user pointer.
struct ObjectTag {
    ColliderRecord* collider = nullptr; // a collider's own object
    BodyRecord* body = nullptr;         // a rigid body (its shape holds the colliders of `colliders`)
};

// A trigger's persistent test against one object its box overlaps: the pair's collision algorithm is
// kept while the boxes overlap, so a step tests the pair without building one (no allocation).
struct TriggerPair {
    const btCollisionObject* other = nullptr;
    const btCollisionShape* ownShape = nullptr;   // the shapes the algorithm was made for
    const btCollisionShape* otherShape = nullptr;
    btCollisionAlgorithm* algorithm = nullptr;
    bool soleChild = false; // the algorithm is the sole child's (WorldImpl::TestSoleChild)
    long long seenStep = -1;
};

// A behaviour of a collider's object, as trigger deliveries list them.
struct TriggerListener {
    Behaviour* behaviour;
    std::uint64_t id; // with the pointer, tells it from a component made later at the same address
};

struct ColliderRecord {
    Collider* collider = nullptr;
    CharacterController* controller = nullptr;
    bool trigger = false;
    bool mesh = false;
    std::unique_ptr<btCollisionShape> shape;           // null when the shape is unusable
    std::unique_ptr<btTriangleIndexVertexArray> meshArrays;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    Vector3 scaledCenter{0, 0, 0};                     // shape offset in the body's frame
    std::unique_ptr<btCollisionObject> object;         // set when not part of a body
    BodyRecord* body = nullptr;
    Pose pose;                                         // last pose given to `object`
    std::uint32_t poseVersion = ~0u;                   // the transform's WorldStamp when `pose` was read
    ObjectTag tag;
    // Nearest body (Rigidbody or controller) of the collider's hierarchy, cached per step.
    long long attachedStep = -1;
    const void* attached = nullptr;
    std::size_t slot = 0;        // position in the world's collider list
    std::size_t triggerSlot = 0; // position in the trigger list (triggers only)
    std::vector<TriggerPair> pairs; // triggers only
    // The behaviours of the collider's object, kept while no component list changes anywhere.
    std::vector<TriggerListener> listeners;
    std::uint64_t listenersVersion = ~0ull;
    // No behaviour of the collider's object can hear a trigger contact: it has none, or each has shown
    // that its class lacks all three callbacks. Deaf stays known while no component list changes; not
    // deaf is looked at again once a step (a behaviour learns what it lacks when first called).
    bool deaf = false;
    std::uint64_t deafVersion = ~0ull;
    long long deafStep = -1;
    // Colliders whose contacts with this one are not looked for (PhysicsWorld::IgnoreCollision); each
    // names the other, and leaving the world takes a collider out of its partners' lists.
    std::vector<ColliderRecord*> ignored;
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> colliders;
    ObjectTag tag;
    Pose pose; // last pose read from or written to the transform
    std::vector<JointRecord*> joints; // built constraints that hold this body
    int depth = 0;
    bool inWorld = false;
    std::size_t slot = 0; // position in the world's body list
};

struct JointRecord {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyRecord* own = nullptr;
    BodyRecord* connected = nullptr;
    std::size_t slot = 0; // position in the world's joint list
};

enum class ContactEvent { Enter, Stay, Exit };

// A blocking hit of a controller sweep.
struct SweepHit {
    float fraction = 1;
    Vector3 normal{0, 1, 0};
};

class WorldImpl {
public:
    explicit WorldImpl(PhysicsWorld& owner);
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void SettingsChanged(Rigidbody& body);
    // Moves a body and its transform at once (SetPosition / SetRotation).
    void Teleport(Rigidbody& body, const Pose& pose);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    bool IsActive(const Joint& joint) const;

    Vector3 Gravity() const { return FromBt(_world->getGravity()); }
    void SetGravity(const Vector3& gravity);
    void Step(float dt);

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, unsigned layerMask,
                 RaycastHit& hit, bool includeTriggers) const;
    std::size_t OverlapSphere(const Vector3& center, float radius, unsigned layerMask, bool includeTriggers,
                              std::size_t maxResults, std::vector<OverlapHit>& results) const;

    // Controller support: sweeps the controller's capsule from `from` to `to` against the solids its
    // layer collides with (its own hierarchy and triggers excluded), ignoring surfaces it moves away from.
    bool SweepController(ColliderRecord& controller, const Vector3& from, const Vector3& to, SweepHit& hit) const;
    // The push that takes the capsule at `at` out of static and kinematic solids (zero when free).
    Vector3 ControllerPenetration(ColliderRecord& controller, const Vector3& at) const;
    void PlaceController(ColliderRecord& controller, const Vector3& at);

    // Whether boxes of no dynamic body skip the broadphase's walk (see Broadphase); on unless a test
    // compares with Bullet's own.
    void SetBroadphaseShortcut(bool on);

    std::size_t BodyCount() const { return _bodies.size(); }
    std::size_t ColliderCount() const { return _colliders.size(); }
    std::size_t ContactCount() const { return _contacts.size(); }

    // Used by the broadphase filter and the query callbacks.
    bool NeedsPair(const btCollisionObject* a, const btCollisionObject* b) const;
    static const ObjectTag* TagOf(const btCollisionObject* object);
    static int LayerOf(const ObjectTag& tag);
    static bool IsTriggerTag(const ObjectTag& tag) { return tag.collider && tag.collider->trigger; }
    ColliderRecord* Resolve(const btCollisionObject* object, int childIndex) const;
    // Runs the trigger's kept test against `other` (made on first use), reporting to `query`.
    void TestTriggerPair(ColliderRecord& trigger, const btCollisionObject& other,
                         btCollisionWorld::ContactResultCallback& query);
    const void* AttachedBody(ColliderRecord& record);
    bool Deaf(ColliderRecord& record);
    void IgnoreCollision(Collider& a, Collider& b);
    static bool Ignores(const ColliderRecord& self, const ColliderRecord* other);
    // Every collider of the object is ignored by `self`.
    static bool IgnoresAll(const ColliderRecord& self, const ObjectTag& tag);
    // Every collider of the object (a body's, or its own) is deaf.
    bool Deaf(const ObjectTag& tag);
    // The convex child a kept trigger test runs against directly (see TestSoleChild), or null.
    static const btCollisionShape* SoleChild(const btCollisionShape& own, const btCollisionShape& other);
    void TestSoleChild(TriggerPair& pair, const btCollisionObjectWrapper& trigger, const btCollisionObjectWrapper& body,
                       const btCollisionShape& child, btManifoldResult& result);
    const CollisionMatrix& Matrix() const;

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact {
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool touched = false;
        bool fresh = true;
    };
    struct PendingEvent {
        ContactEvent type;
        WeakRef<Collider> a, b; // Exit only (the contact is gone from the table)
        PairKey key;
    };

    void BuildShape(ColliderRecord& record);
    void Place(ColliderRecord& record);
    void MakeStandalone(ColliderRecord& record);
    void DropStandalone(ColliderRecord& record);
    Pose ColliderPose(const ColliderRecord& record) const;
    static bool TransformMoved(ColliderRecord& record);
    void Attach(ColliderRecord& record, BodyRecord& body, bool rebuild);
    void Detach(ColliderRecord& record);
    void RebuildBody(BodyRecord& body);
    void ApplySettings(BodyRecord& body);
    void ApplyGravity(BodyRecord& body);

    void TryBuild(JointRecord& joint);
    void DestroyConstraint(JointRecord& joint);
    void DestroyConstraintsOf(BodyRecord& body);
    void UpdateJointActivity(JointRecord& joint);
    void UpdateJointActivityOf(BodyRecord& body);

    void Refilter();
    void SyncFromTransforms();
    void WriteBack();
    void SyncTriggers();
    void UpdateMovedAabbs();
    void DetectContacts();
    void FreePair(TriggerPair& pair);
    void DropTriggerPairs(ColliderRecord& trigger);
    // Forgets every trigger's test against `object` (it leaves the world or changes its shape).
    void ForgetTriggerPairs(const btCollisionObject* object);
    void Touch(Collider& a, Collider& b);
    void DeliverEvents();
    void EndContactsOf(Collider& collider);
    void Deliver(Collider& self, Collider& other, ContactEvent type);
    static PairKey KeyOf(const Collider& a, const Collider& b);
    std::map<PairKey, Contact>::iterator EraseContact(std::map<PairKey, Contact>::iterator it);

    PhysicsWorld& _owner;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    // Makes the trigger tests' algorithms: their manifolds stay out of the simulation's dispatcher, whose
    // manifold order the solver follows.
    std::unique_ptr<btCollisionDispatcher> _triggerDispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::unique_ptr<btSphereShape> _pointShape; // stands in for bodies without colliders

    // Each record knows its slot, so leaving is constant time (the last entry takes the slot): a
    // scene teardown stays linear in the number of objects.
    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    std::vector<std::unique_ptr<ColliderRecord>> _colliders;
    std::vector<ColliderRecord*> _triggers;
    std::vector<std::unique_ptr<JointRecord>> _joints;
    bool _bodiesSorted = false;
    bool _jointsPending = false;
    std::uint32_t _matrixVersion = 0;
    long long _stepIndex = 0;

    std::map<PairKey, Contact> _contacts;
    std::vector<PendingEvent> _events;
    // Kept between steps so that a warm step allocates nothing: nodes of ended contacts, the buffer of
    // the events being delivered, the pairs a removed collider ended, and the component lists that
    // deliveries walk (one per nesting depth).
    std::vector<std::map<PairKey, Contact>::node_type> _spareContacts;
    std::vector<PendingEvent> _spareEvents;
    std::vector<std::pair<WeakRef<Collider>, WeakRef<Collider>>> _spareEnded;
    std::deque<std::vector<TriggerListener>> _componentLists;
    std::size_t _deliverDepth = 0;
    std::vector<ColliderRecord*> _hits; // scratch of one trigger query
};

} // namespace engine::physics_internal
