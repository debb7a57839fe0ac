// Sections, in order: Bullet callbacks (pair filter, trigger and query results) · collider shapes ·
// set-up · colliders · bodies · joints · stepping · trigger contacts · queries.

#include "engine/physics/internal/WorldImpl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/core/Guarded.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletPool.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics_internal {
namespace {

// ---- Bullet callbacks ----

constexpr float SleepLinearThreshold = 0.15f;
constexpr float SleepAngularThreshold = 0.15f;

// Bullet asks this filter before it stores a pair of objects whose boxes overlap. An accepted pair
// is not put to it again while the overlap lasts, so a change in what NeedsPair reads must refresh
// the proxies: RebuildBody does it by re-adding a body, Refilter for the whole world.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const WorldImpl& world) : _world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return _world.NeedsPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

private:
    const WorldImpl& _world;
};

// A collider with a collision object of its own has a tag without a body, so static pieces,
// triggers and controller capsules count as not dynamic.
bool IsDynamic(const ObjectTag& tag) { return tag.body && !tag.body->rigidbody->IsKinematic(); }
// A body without colliders still sits in the world with the small point shape, so gravity and
// joints can act on it. The pair filter and the queries use this test to keep that placeholder
// from being hit.
bool IsHollowBody(const ObjectTag& tag) { return tag.body && tag.body->colliders.empty(); }

// Needs a tag with one of its two pointers set: Add(Collider) fills `collider`, Add(Rigidbody)
// fills `body`.
SceneObject& ObjectOf(const ObjectTag& tag) {
    return tag.collider ? tag.collider->collider->GetSceneObject() : tag.body->rigidbody->GetSceneObject();
}

Pose TransformPose(const Transform& t) { return Pose{t.Position(), t.Rotation()}; }

// Counts the ancestors: 0 for a root, 2 for a grandchild. WriteBack sorts bodies by this number.
int DepthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

float MaxAbs(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Orthonormal frame whose first column is `x` and whose second is as close to `y` as possible.
btMatrix3x3 FrameFromAxes(const Vector3& xAxis, const Vector3& yHint) {
    btVector3 x = ToBt(math::Normalize(xAxis));
    // A zero axis would give no rotation at all, so world X stands in for it.
    if (x.length2() < 1e-8f) x = btVector3(1, 0, 0);
    btVector3 y = ToBt(yHint);
    // Removes the part of the hint that lies along x. A parallel hint leaves nothing, and the next
    // line then crosses x with a world axis that is not close to it: for x = (0,1,0) and the same
    // hint, y becomes (1,0,0) × (0,1,0) = (0,0,1).
    y -= x * x.dot(y);
    if (y.length2() < 1e-8f) y = btFabs(x.x()) < 0.9f ? btVector3(1, 0, 0).cross(x) : btVector3(0, 1, 0).cross(x);
    y.normalize();
    btVector3 z = x.cross(y);
    // The constructor takes its elements row by row, so listing x.x, y.x, z.x first is what puts
    // the axes in the columns.
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

// Finds what a trigger touches.
class TriggerQuery final : public btCollisionWorld::ContactResultCallback {
public:
    TriggerQuery(WorldImpl& world, ColliderRecord& self, std::vector<ColliderRecord*>& hits)
        : _world(world), _self(self), _hits(hits), _layer(WorldImpl::LayerOf(self.tag)),
          _attached(world.AttachedBody(self)), _deaf(world.Deaf(self)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == _self.object.get()) return false;
        const ObjectTag* tag = WorldImpl::TagOf(object);
        if (!tag || IsHollowBody(*tag)) return false;
        if (!_world.Matrix().Collides(_layer, WorldImpl::LayerOf(*tag))) return false;
        // Two triggers find each other; the one made first owns the pair.
        if (WorldImpl::IsTriggerTag(*tag) && tag->collider->collider->InstanceId() < _self.collider->InstanceId())
            return false;
        const void* otherAttached = tag->body ? static_cast<const void*>(tag->body) : _world.AttachedBody(*tag->collider);
        if (!_attached && !otherAttached) return false;
        if (otherAttached == _attached) return false; // the parts of one body do not trigger each other
        if (!_self.ignored.empty() && WorldImpl::IgnoresAll(_self, *tag)) return false;
        // A contact that no one on either side would hear is not looked for (a character's own trigger
        // capsule against the bones of the ragdolls around it).
        return !_deaf || !_world.Deaf(*tag);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        bool selfFirst = w0->getCollisionObject() == _self.object.get();
        const btCollisionObjectWrapper* other = selfFirst ? w1 : w0;
        ColliderRecord* record = _world.Resolve(other->getCollisionObject(), selfFirst ? index1 : index0);
        if (WorldImpl::Ignores(_self, record)) return 0;
        if (record && std::find(_hits.begin(), _hits.end(), record) == _hits.end()) _hits.push_back(record);
        return 0;
    }

private:
    WorldImpl& _world;
    ColliderRecord& _self;
    std::vector<ColliderRecord*>& _hits;
    int _layer;
    const void* _attached;
    bool _deaf;
};

// Hands the points of a kept trigger test to the trigger's query as Bullet's contactTest does.
class TriggerResult final : public btManifoldResult {
public:
    TriggerResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                  btCollisionWorld::ContactResultCallback& callback)
        : btManifoldResult(a, b), _callback(callback) {}

    void addContactPoint(const btVector3& normalOnB, const btVector3& pointInWorld, btScalar depth) override {
        bool swapped = m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
        btVector3 pointA = pointInWorld + normalOnB * depth;
        btManifoldPoint point(pointA, pointInWorld, normalOnB, depth);
        point.m_positionWorldOnA = pointA;
        point.m_positionWorldOnB = pointInWorld;
        const btCollisionObjectWrapper* w0 = swapped ? m_body1Wrap : m_body0Wrap;
        const btCollisionObjectWrapper* w1 = swapped ? m_body0Wrap : m_body1Wrap;
        int part0 = swapped ? m_partId1 : m_partId0, part1 = swapped ? m_partId0 : m_partId1;
        int index0 = swapped ? m_index1 : m_index0, index1 = swapped ? m_index0 : m_index1;
        _callback.addSingleResult(point, w0, part0, index0, w1, part1, index1);
    }

private:
    btCollisionWorld::ContactResultCallback& _callback;
};

// The objects whose boxes meet a trigger's box, as contactTest finds them.
class TriggerCandidates final : public btBroadphaseAabbCallback {
public:
    TriggerCandidates(WorldImpl& world, ColliderRecord& trigger, btCollisionWorld::ContactResultCallback& query)
        : _world(world), _trigger(trigger), _query(query) {}

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == _trigger.object.get()) return true;
        // Bullet's filters take a mutable proxy and only read it.
        if (_query.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) _world.TestTriggerPair(_trigger, *object, _query);
        return true;
    }

private:
    WorldImpl& _world;
    ColliderRecord& _trigger;
    btCollisionWorld::ContactResultCallback& _query;
};

class RayQuery final : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayQuery(const btVector3& from, const btVector3& to, unsigned mask, bool triggers)
        : ClosestRayResultCallback(from, to), _mask(mask), _triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectTag* tag = WorldImpl::TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!tag || IsHollowBody(*tag)) return false;
        if (!_triggers && WorldImpl::IsTriggerTag(*tag)) return false;
        return (_mask >> WorldImpl::LayerOf(*tag)) & 1u;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        btScalar f = ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
        // Called for ever nearer hits, so the value left at the end belongs to the closest one.
        // For a compound shape Bullet puts the child's index in this field. For a mesh it is a
        // triangle's index, which does no harm: Resolve returns a tag's own collider before it
        // looks at the index.
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return f;
    }

    int childIndex = -1;

private:
    unsigned _mask;
    bool _triggers;
};

// Collects each collider that touches a probe object once, with one contact point. The probe is
// never added to the world, so it needs no tag and cannot find itself.
class OverlapQuery final : public btCollisionWorld::ContactResultCallback {
public:
    struct Found {
        ColliderRecord* record;
        Vector3 point;
    };
    OverlapQuery(const WorldImpl& world, const btCollisionObject* probe, unsigned mask, bool triggers)
        : _world(world), _probe(probe), _mask(mask), _triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectTag* tag = WorldImpl::TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!tag || IsHollowBody(*tag)) return false;
        if (!_triggers && WorldImpl::IsTriggerTag(*tag)) return false;
        return (_mask >> WorldImpl::LayerOf(*tag)) & 1u;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        bool probeFirst = w0->getCollisionObject() == _probe;
        ColliderRecord* record =
            _world.Resolve((probeFirst ? w1 : w0)->getCollisionObject(), probeFirst ? index1 : index0);
        if (!record) return 0;
        // The first touching point reported for a collider is kept, and later ones are dropped.
        for (const Found& f : found)
            if (f.record == record) return 0;
        // Takes the point on the found collider's surface, not the one on the probe's: side B when
        // the probe is object A, side A otherwise.
        found.push_back({record, FromBt(probeFirst ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA())});
        return 0;
    }

    std::vector<Found> found;

private:
    const WorldImpl& _world;
    const btCollisionObject* _probe;
    unsigned _mask;
    bool _triggers;
};

// What a character controller may collide with.
bool ControllerBlockedBy(const WorldImpl& world, const ColliderRecord& self, const btCollisionObject* object) {
    if (object == self.object.get()) return false;
    const ObjectTag* tag = WorldImpl::TagOf(object);
    if (!tag || IsHollowBody(*tag) || WorldImpl::IsTriggerTag(*tag)) return false;
    if (!world.Matrix().Collides(WorldImpl::LayerOf(self.tag), WorldImpl::LayerOf(*tag))) return false;
    // Its own ragdoll bones and child colliders travel with it.
    return !ObjectOf(*tag).GetTransform().IsChildOf(self.collider->GetTransform());
}

// Finds the first surface that stops a controller's shape moving along `direction`, which must
// have unit length for the threshold in addSingleResult to mean the same for short and long moves.
class SweepQuery final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepQuery(const WorldImpl& world, const ColliderRecord& self, const btVector3& direction)
        : _world(world), _self(self), _direction(direction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ControllerBlockedBy(_world, _self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // The hit normal can arrive in the hit object's own space; it is turned into world space
        // before it is compared with the direction.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A surface we are leaving (touched at the start of the sweep) does not block.
        if (n.dot(_direction) > -1e-4f) return m_closestHitFraction;
        // The returned fraction tells Bullet how far the sweep still needs to look. A capsule
        // sliding level over a floor has a dot product of 0 and passes, while one falling onto it
        // has -1 and gets here.
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            normal = n;
            hit = true;
        }
        return m_closestHitFraction;
    }

    bool hit = false;
    btVector3 normal{0, 1, 0};

private:
    const WorldImpl& _world;
    const ColliderRecord& _self;
    btVector3 _direction;
};

// Finds how far to push a controller out of what it overlaps. Only the deepest single overlap
// counts, and pushes are not added up: with depths of 0.02 and 0.05 the result is the 0.05 one
// alone.
class PenetrationQuery final : public btCollisionWorld::ContactResultCallback {
public:
    PenetrationQuery(const WorldImpl& world, const ColliderRecord& self) : _world(world), _self(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ObjectTag* tag = WorldImpl::TagOf(object);
        // Dynamic bodies are pushed out by the simulation instead.
        return tag && !IsDynamic(*tag) && ControllerBlockedBy(_world, _self, object);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float depth = -cp.getDistance();
        // Overlaps of up to a tenth of a millimetre are accepted as resting contact and give no
        // push.
        if (depth <= 1e-4f) return 0;
        // The normal points from the second object to the first.
        btVector3 n = w0->getCollisionObject() == _self.object.get() ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        btVector3 candidate = n * depth;
        if (candidate.length2() > push.length2()) push = candidate;
        return 0;
    }

    btVector3 push{0, 0, 0};

private:
    const WorldImpl& _world;
    const ColliderRecord& _self;
};

// Bullet finds a body to remove by searching its list of moving bodies, which makes a teardown of many
// bodies quadratic. This world keeps each body's position in that list (in the body's third user
// index, which nothing else uses) and removes it as Bullet does, moving the last entry into its slot,
// so the list and therefore the simulation are exactly what Bullet's own removal would leave.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addRigidBody(btRigidBody* body) override {
        // Bullet's own method must run first, because Track looks for the body at the end of the
        // list.
        btDiscreteDynamicsWorld::addRigidBody(body);
        Track(body);
    }
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
        Track(body);
    }
    void removeRigidBody(btRigidBody* body) override {
        int at = body->getUserIndex3();
        auto& moving = m_nonStaticRigidBodies;
        // The stored position is checked against the list before it is used; if it does not match,
        // the search below still finds the body.
        if (at >= 0 && at < moving.size() && moving[at] == body) {
            moving.swap(at, moving.size() - 1);
            // The entry moved into the gap learns its new position. When the body was itself the
            // last entry, this writes to the body, and the reset to -1 below clears it.
            moving[at]->setUserIndex3(at);
            moving.pop_back();
        } else {
            moving.remove(body);
        }
        body->setUserIndex3(-1);
        btCollisionWorld::removeCollisionObject(body);
    }

private:
    // A body that is not static was appended to the moving list.
    void Track(btRigidBody* body) {
        auto& moving = m_nonStaticRigidBodies;
        bool appended = moving.size() > 0 && moving[moving.size() - 1] == body;
        // A static body is not put in the moving list, so it gets -1 and its removal takes the
        // search path.
        body->setUserIndex3(appended ? moving.size() - 1 : -1);
    }
};

// Bullet's broadphase, but a box that moves out of its margin and belongs to no dynamic body (a kinematic
// ragdoll bone, a controller, a trigger) looks for new pairs among the boxes of dynamic bodies only,
// instead of walking both trees: the pair filter (WorldImpl::NeedsPair) refuses every other pair it could
// find. The pairs are added in the order the walk would find them.
//
// The walk also counts every box it meets (m_newpairs), and the next cleanup looks at that many of the
// pairs, but at least a tenth and at most all of them. Once the count reaches the number of pairs it
// stays there until that cleanup (each pair added counts one), which then looks at all of them whatever
// the count: only then is the walk left out, so the cleanup, and with it the simulation, is Bullet's own.
class Broadphase final : public btDbvtBroadphase {
public:

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int group, int mask, btDispatcher* dispatcher) override {
        btBroadphaseProxy* proxy =
            btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher);
        if (const ObjectTag* tag = WorldImpl::TagOf(static_cast<const btCollisionObject*>(userPtr)); tag && tag->body)
            _bodyProxies.push_back(static_cast<btDbvtProxy*>(proxy));
        _dynamicKnown = false;
        return proxy;
    }

    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
        std::erase(_bodyProxies, static_cast<btDbvtProxy*>(proxy));
        _dynamicKnown = false;
        btDbvtBroadphase::destroyProxy(proxy, dispatcher);
    }

    // A body became dynamic or kinematic.
    void BodiesChanged() { _dynamicKnown = false; }
    // Off: every box walks both trees, as in Bullet (the tests compare the two).
    bool shortcut = true;

    void setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override {
        auto* proxy = static_cast<btDbvtProxy*>(absproxy);
        const ObjectTag* tag = WorldImpl::TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!shortcut || !tag || IsDynamic(*tag) || m_newpairs < m_paircache->getNumOverlappingPairs()) {
            btDbvtBroadphase::setAabb(absproxy, aabbMin, aabbMax, dispatcher);
            return;
        }
        // What Bullet's setAabb does, to the walk.
        ATTRIBUTE_ALIGNED16(btDbvtVolume) aabb = btDbvtVolume::FromMM(aabbMin, aabbMax);
        bool docollide = false;
        if (proxy->stage == STAGECOUNT) {
            m_sets[1].remove(proxy->leaf);
            proxy->leaf = m_sets[0].insert(aabb, proxy);
            docollide = true;
        } else {
            ++m_updates_call;
            if (Intersect(proxy->leaf->volume, aabb)) {
                const btVector3 delta = aabbMin - proxy->m_aabbMin;
                btVector3 velocity(((proxy->m_aabbMax - proxy->m_aabbMin) / 2) * m_prediction);
                if (delta[0] < 0) velocity[0] = -velocity[0];
                if (delta[1] < 0) velocity[1] = -velocity[1];
                if (delta[2] < 0) velocity[2] = -velocity[2];
                if (m_sets[0].update(proxy->leaf, aabb, velocity, gDbvtMargin)) {
                    ++m_updates_done;
                    docollide = true;
                }
            } else {
                m_sets[0].update(proxy->leaf, aabb);
                ++m_updates_done;
                docollide = true;
            }
        }
        ListRemove(proxy, m_stageRoots[proxy->stage]);
        proxy->m_aabbMin = aabbMin;
        proxy->m_aabbMax = aabbMax;
        proxy->stage = m_stageCurrent;
        ListAppend(proxy, m_stageRoots[m_stageCurrent]);
        if (docollide) {
            m_needcleanup = true;
            PairWithDynamic(*proxy);
        }
    }

private:
    static void ListAppend(btDbvtProxy* item, btDbvtProxy*& list) {
        item->links[0] = nullptr;
        item->links[1] = list;
        if (list) list->links[0] = item;
        list = item;
    }
    static void ListRemove(btDbvtProxy* item, btDbvtProxy*& list) {
        if (item->links[0]) item->links[0]->links[1] = item->links[1];
        else list = item->links[1];
        if (item->links[1]) item->links[1]->links[0] = item->links[0];
    }

    // Whether `a` comes before `b` in the walk of their tree, which takes a node's second child first.
    static bool WalkedBefore(const btDbvtNode* a, const btDbvtNode* b) {
        // The paths from the root, as child indices, compared from the root down.
        std::array<unsigned char, 64> pa{}, pb{};
        auto path = [](const btDbvtNode* n, std::array<unsigned char, 64>& out) {
            std::size_t depth = 0;
            for (; n->parent && depth < out.size(); n = n->parent) out[depth++] = n->parent->childs[1] == n ? 1 : 0;
            return depth;
        };
        std::size_t da = path(a, pa), db = path(b, pb);
        while (da > 0 && db > 0) {
            --da;
            --db;
            if (pa[da] != pb[db]) return pa[da] > pb[db];
        }
        return false;
    }

    void PairWithDynamic(btDbvtProxy& proxy) {
        if (!_dynamicKnown) {
            _dynamic.clear();
            for (btDbvtProxy* p : _bodyProxies)
                if (IsDynamic(*WorldImpl::TagOf(static_cast<const btCollisionObject*>(p->m_clientObject))))
                    _dynamic.push_back(p);
            _dynamicKnown = true;
        }
        _found.clear();
        for (btDbvtProxy* other : _dynamic)
            if (other != &proxy && Intersect(other->leaf->volume, proxy.leaf->volume)) _found.push_back(other);
        if (_found.size() > 1) {
            // The fixed set's tree is walked first, then the moving set's.
            std::sort(_found.begin(), _found.end(), [](const btDbvtProxy* x, const btDbvtProxy* y) {
                bool xFixed = x->stage == STAGECOUNT, yFixed = y->stage == STAGECOUNT;
                if (xFixed != yFixed) return xFixed;
                return WalkedBefore(x->leaf, y->leaf);
            });
        }
        for (btDbvtProxy* other : _found) {
            btDbvtProxy* a = other;
            btDbvtProxy* b = &proxy;
            if (a->m_uniqueId > b->m_uniqueId) std::swap(a, b);
            m_paircache->addOverlappingPair(a, b);
            ++m_newpairs;
        }
    }

    std::vector<btDbvtProxy*> _bodyProxies; // of rigid bodies
    std::vector<btDbvtProxy*> _dynamic;      // those of dynamic bodies
    bool _dynamicKnown = false;
    std::vector<btDbvtProxy*> _found;
};

// Takes `record` out of `list` in constant time: the last entry moves into its slot. `slot` is the
// record's member that holds its position. An owned record is freed here.
template <typename List, typename Record> void TakeOut(List& list, Record& record, std::size_t Record::*slot) {
    // The position is read before the list changes, since an owned record is gone after that. The
    // caller must not use `record` once this returns. Example: taking slot 1 out of [A, B, C, D]
    // leaves [A, D, C], with D's slot set to 1.
    std::size_t at = record.*slot;
    if (at + 1 != list.size()) {
        list[at] = std::move(list.back());
        (*list[at]).*slot = at;
    }
    list.pop_back();
}

// ---- collider shapes ----
// Sizes are scaled by the transform's lossy scale; a shape never gets thinner than 1e-4 m, which
// Bullet cannot handle.

std::unique_ptr<btCollisionShape> MakeSphere(const ColliderShape& s, const Vector3& absScale) {
    // A radius of 0.5 under scale (1, 3, 2) gives 1.5: a sphere cannot be stretched, so the
    // largest component is used.
    return std::make_unique<btSphereShape>(std::max(s.radius * MaxAbs(absScale), 1e-4f));
}

std::unique_ptr<btCollisionShape> MakeBox(const ColliderShape& s, const Vector3& absScale) {
    // `size` holds full edge lengths, while Bullet wants half of them.
    Vector3 half = math::Scale(s.size, absScale) * 0.5f;
    half = Vector3(std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), std::max(half.z, 1e-4f));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // The margin lives inside the box; keep it smaller than thin boxes.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

// The radius follows the larger scale across the axis, the height the scale along it. The height
// includes both caps, so two radii come off for the cylinder. With radius 0.5, height 2, the Y
// direction and scale (1, 2, 3), the radius is 1.5 and the cylinder 4 - 3 = 1. If the height is
// less than two radii, the cylinder is 0 and a sphere remains.
std::unique_ptr<btCollisionShape> MakeCapsule(const ColliderShape& s, const Vector3& absScale) {
    int axis = static_cast<int>(s.direction);
    float along = absScale[axis];
    float across = std::max(absScale[(axis + 1) % 3], absScale[(axis + 2) % 3]);
    float radius = std::max(s.radius * across, 1e-4f);
    float cylinder = std::max(s.height * along - 2 * radius, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

// Index triples that all name a vertex; a bad list is reported and leaves the collider without a shape.
bool MeshIndicesValid(const ColliderShape& s, const std::string& objectName) {
    const auto& vertices = *s.vertices;
    const auto& triangles = *s.triangles;
    if (triangles.empty() || triangles.size() % 3 != 0) {
        Log::Error("MeshCollider on '{}': triangles: expected a non-empty list of index triples, found {} indices",
                   objectName, triangles.size());
        return false;
    }
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        // The test for a negative index comes first, because the cast would turn it into a huge
        // unsigned number.
        if (triangles[i] < 0 || static_cast<std::size_t>(triangles[i]) >= vertices.size()) {
            Log::Error("MeshCollider on '{}': triangles/{}: index {} is outside the {} vertices", objectName, i,
                       triangles[i], vertices.size());
            return false;
        }
    }
    return true;
}

// A static triangle mesh over scaled copies of the vertices, which the record keeps alive.
void BuildMesh(ColliderRecord& r, const ColliderShape& s, const Vector3& scale) {
    const auto& vertices = *s.vertices;
    r.meshVertices.clear();
    for (const Vector3& v : vertices) {
        Vector3 p = math::Scale(v, scale);
        r.meshVertices.insert(r.meshVertices.end(), {p.x, p.y, p.z});
    }
    r.meshIndices = *s.triangles;
    // Bullet keeps pointers into these two vectors and does not copy them, so neither may change
    // or be freed while the shape exists. The counts are triangles and vertices, the strides bytes
    // per triple.
    r.meshArrays = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(r.meshIndices.size() / 3), r.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices.size()), r.meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    r.shape = std::make_unique<btBvhTriangleMeshShape>(r.meshArrays.get(), true);
}

} // namespace

// ---- set-up ----

WorldImpl::WorldImpl(PhysicsWorld& owner) : _owner(owner) {
    InstallBulletPool();
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _triggerDispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<Broadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<DynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                             _configuration.get());
    _world->setGravity(btVector3(0, -9.81f, 0));
    // Objects that do not move keep their boxes; the ones we move are updated one by one.
    _world->setForceUpdateAllAabbs(false);
    _filter = std::make_unique<PairFilter>(*this);
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    _pointShape = std::make_unique<btSphereShape>(0.05f);
    _matrixVersion = owner.Matrix().Version();
}

WorldImpl::~WorldImpl() {
    for (ColliderRecord* t : _triggers) DropTriggerPairs(*t);
    for (auto& j : _joints) {
        if (j->constraint) _world->removeConstraint(j->constraint.get());
        j->joint->_record = nullptr;
    }
    for (auto& b : _bodies) {
        if (b->inWorld) _world->removeRigidBody(b->body.get());
        b->rigidbody->_record = nullptr;
    }
    for (auto& c : _colliders) {
        if (c->object) _world->removeCollisionObject(c->object.get());
        c->collider->_record = nullptr;
    }
}

const CollisionMatrix& WorldImpl::Matrix() const { return _owner.Matrix(); }

const ObjectTag* WorldImpl::TagOf(const btCollisionObject* object) {
    return object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}

int WorldImpl::LayerOf(const ObjectTag& tag) { return ObjectOf(tag).Layer(); }

// Decides whether the solver may see a pair. Both objects need a tag, neither may be a trigger or
// a hollow body, at least one must be dynamic, and the matrix must let their layers collide.
bool WorldImpl::NeedsPair(const btCollisionObject* a, const btCollisionObject* b) const {
    const ObjectTag* ta = TagOf(a);
    const ObjectTag* tb = TagOf(b);
    if (!ta || !tb) return false;
    // Triggers are found by their own queries after the step; they never need a response.
    if (IsTriggerTag(*ta) || IsTriggerTag(*tb)) return false;
    // With no side that the solver can move, a contact would have no effect.
    if (!IsDynamic(*ta) && !IsDynamic(*tb)) return false;
    if (IsHollowBody(*ta) || IsHollowBody(*tb)) return false;
    return Matrix().Collides(LayerOf(*ta), LayerOf(*tb));
}

// Maps a hit object back to the collider that was hit. A standalone object names its collider
// itself. A body's compound has its children in the order of `colliders`, so the child index is
// also the list index.
ColliderRecord* WorldImpl::Resolve(const btCollisionObject* object, int childIndex) const {
    const ObjectTag* tag = TagOf(object);
    if (!tag) return nullptr;
    if (tag->collider) return tag->collider;
    auto& colliders = tag->body->colliders;
    if (colliders.empty()) return nullptr;
    if (tag->body->compound && childIndex >= 0 && childIndex < static_cast<int>(colliders.size()))
        return colliders[static_cast<std::size_t>(childIndex)];
    // Reached when the body has a single uncompounded shape or the index is out of range; the
    // first collider then stands for the body.
    return colliders.front();
}

// Returns an identity for the body or controller that a collider travels with, found on its own
// object or the nearest ancestor that has one, or null. Records of two different types can come
// back, so the result is good for comparing and must not be cast.
const void* WorldImpl::AttachedBody(ColliderRecord& r) {
    if (r.body) return r.body;
    if (r.controller) return &r;
    // The walk up the hierarchy is done at most once per step for each collider. A change of
    // parent during a step therefore shows up here after the next increment of the index.
    if (r.attachedStep == _stepIndex) return r.attached;
    r.attachedStep = _stepIndex;
    r.attached = nullptr;
    for (const Transform* t = &r.collider->GetTransform(); t; t = t->Parent()) {
        const SceneObject& o = t->GetSceneObject();
        if (auto* rb = o.GetComponent<Rigidbody>(); rb && rb->_record) {
            r.attached = rb->_record;
            break;
        }
        if (auto* cc = o.GetComponent<CharacterController>(); cc && cc->_record) {
            r.attached = cc->_record;
            break;
        }
    }
    return r.attached;
}

bool WorldImpl::Deaf(ColliderRecord& r) {
    const std::uint64_t structure = SceneObject::StructureVersion();
    if (r.deafVersion == structure && (r.deaf || r.deafStep == _stepIndex)) return r.deaf;
    r.deafVersion = structure;
    r.deafStep = _stepIndex;
    auto hears = [](const Behaviour& b) {
        return !b.Lacks(Behaviour::Absent::TriggerEnter) || !b.Lacks(Behaviour::Absent::TriggerStay) ||
               !b.Lacks(Behaviour::Absent::TriggerExit);
    };
    r.deaf = true;
    for (const auto& c : r.collider->GetSceneObject().Components()) {
        auto* behaviour = ComponentCast<Behaviour>(c.get());
        if (behaviour && hears(*behaviour)) {
            r.deaf = false;
            break;
        }
    }
    return r.deaf;
}

bool WorldImpl::Deaf(const ObjectTag& tag) {
    if (tag.collider) return Deaf(*tag.collider);
    for (ColliderRecord* c : tag.body->colliders)
        if (!Deaf(*c)) return false;
    return true;
}

void WorldImpl::SetBroadphaseShortcut(bool on) { static_cast<Broadphase&>(*_broadphase).shortcut = on; }

void WorldImpl::IgnoreCollision(Collider& a, Collider& b) {
    ColliderRecord* ra = a._record;
    ColliderRecord* rb = b._record;
    if (!ra || !rb || ra == rb || Ignores(*ra, rb)) return;
    ra->ignored.push_back(rb);
    rb->ignored.push_back(ra);
}

bool WorldImpl::Ignores(const ColliderRecord& self, const ColliderRecord* other) {
    return other && std::find(self.ignored.begin(), self.ignored.end(), other) != self.ignored.end();
}

bool WorldImpl::IgnoresAll(const ColliderRecord& self, const ObjectTag& tag) {
    if (tag.collider) return Ignores(self, tag.collider);
    for (const ColliderRecord* c : tag.body->colliders)
        if (!Ignores(self, c)) return false;
    return true;
}

void WorldImpl::SetGravity(const Vector3& gravity) {
    _world->setGravity(ToBt(gravity));
    // The world only tells awake bodies; sleeping ones must learn it too.
    for (auto& b : _bodies) ApplyGravity(*b);
}

// ---- colliders ----

void WorldImpl::BuildShape(ColliderRecord& r) {
    Collider& c = *r.collider;
    ColliderShape s = c.Shape();
    Vector3 scale = c.GetTransform().LossyScale();
    Vector3 absScale(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    r.scaledCenter = c.Center() * scale;
    r.poseVersion = ~0u;
    r.shape.reset();
    r.meshArrays.reset();
    r.mesh = s.kind == ColliderShape::Kind::Mesh;
    switch (s.kind) {
    case ColliderShape::Kind::Sphere: r.shape = MakeSphere(s, absScale); break;
    case ColliderShape::Kind::Box: r.shape = MakeBox(s, absScale); break;
    case ColliderShape::Kind::Capsule: r.shape = MakeCapsule(s, absScale); break;
    case ColliderShape::Kind::Mesh:
        if (MeshIndicesValid(s, c.GetSceneObject().Name())) BuildMesh(r, s, scale);
        break;
    }
}

// Whether the collider's transform may have moved since its pose was last read (remembering that it is
// read now): an unmoved one has the pose it had.
bool WorldImpl::TransformMoved(ColliderRecord& r) {
    const std::uint32_t version = r.collider->GetTransform().WorldStamp();
    if (version == r.poseVersion) return false;
    r.poseVersion = version;
    return true;
}

// The centre offset is already scaled by BuildShape, so it only needs turning and moving here.
Pose WorldImpl::ColliderPose(const ColliderRecord& r) const {
    const Transform& t = r.collider->GetTransform();
    Quaternion rotation = t.Rotation();
    Vector3 position = t.Position() + rotation * r.scaledCenter;
    // A controller's capsule always stands upright.
    return Pose{position, r.controller ? math::Identity() : rotation};
}

void WorldImpl::Add(Collider& c) {
    auto record = std::make_unique<ColliderRecord>();
    ColliderRecord& r = *record;
    r.collider = &c;
    r.controller = dynamic_cast<CharacterController*>(&c);
    // A controller is never a trigger, whatever its flag says; ShapeChanged applies the same rule.
    r.trigger = c.IsTrigger() && !r.controller;
    r.tag.collider = &r;
    BuildShape(r);
    c._record = &r;
    r.slot = _colliders.size();
    _colliders.push_back(std::move(record));
    if (r.trigger) {
        r.triggerSlot = _triggers.size();
        _triggers.push_back(&r);
    }
    Place(r);
}

// Chooses how a collider enters the world: as part of the body on the same object, or as an object
// of its own. Triggers, controllers, meshes and colliders without a shape never join a body. A
// body on a parent object is not considered.
void WorldImpl::Place(ColliderRecord& r) {
    if (!r.trigger && !r.controller && !r.mesh && r.shape) {
        if (auto* rb = r.collider->GetSceneObject().GetComponent<Rigidbody>(); rb && rb->_record) {
            Attach(r, *rb->_record, true);
            return;
        }
    }
    MakeStandalone(r);
}

void WorldImpl::MakeStandalone(ColliderRecord& r) {
    if (!r.shape || r.object) return;
    r.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *r.object;
    o.setCollisionShape(r.shape.get());
    o.setUserPointer(&r.tag);
    int flags = r.controller ? (btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CHARACTER_OBJECT)
                             : btCollisionObject::CF_STATIC_OBJECT;
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setFriction(r.collider->friction);
    o.setRestitution(r.collider->bounciness);
    // Static pieces sleep: the world skips their boxes unless we move them.
    if (!r.controller) o.setActivationState(ISLAND_SLEEPING);
    r.pose = ColliderPose(r);
    r.poseVersion = ~0u;
    o.setWorldTransform(ToBt(r.pose));
    _world->addCollisionObject(&o);
}

void WorldImpl::DropStandalone(ColliderRecord& r) {
    if (!r.object) return;
    DropTriggerPairs(r);
    ForgetTriggerPairs(r.object.get());
    _world->removeCollisionObject(r.object.get());
    r.object.reset();
}

void WorldImpl::Remove(Collider& c) {
    ColliderRecord* r = c._record;
    if (!r) return;
    if (r->body) Detach(*r);
    DropStandalone(*r);
    c._record = nullptr;
    for (ColliderRecord* partner : r->ignored) std::erase(partner->ignored, r);
    if (r->trigger) TakeOut(_triggers, *r, &ColliderRecord::triggerSlot);
    TakeOut(_colliders, *r, &ColliderRecord::slot); // frees the record
    // The world is consistent again before anyone hears of it.
    EndContactsOf(c);
}

void WorldImpl::ShapeChanged(Collider& c) {
    ColliderRecord* r = c._record;
    if (!r) return;
    bool wantsTrigger = c.IsTrigger() && !r->controller;
    if (wantsTrigger != r->trigger) {
        // Another kind of collider: leave and join again.
        Remove(c);
        Add(c);
        return;
    }
    if (r->body) {
        // Nothing may point at the old shape while it is replaced.
        BodyRecord& body = *r->body;
        if (body.inWorld) {
            _world->removeRigidBody(body.body.get());
            body.inWorld = false;
        }
        ForgetTriggerPairs(body.body.get());
        body.body->setCollisionShape(_pointShape.get());
        body.compound.reset();
        BuildShape(*r);
        if (r->shape) RebuildBody(body);
        else Detach(*r);
        return;
    }
    DropStandalone(*r);
    BuildShape(*r);
    Place(*r);
}

// ---- bodies ----

void WorldImpl::Attach(ColliderRecord& r, BodyRecord& body, bool rebuild) {
    // A collider must not be in the world twice, once alone and once as part of the body. The
    // caller passes `rebuild` as false when it attaches several colliders and rebuilds once at the
    // end.
    DropStandalone(r);
    r.body = &body;
    body.colliders.push_back(&r);
    if (rebuild) RebuildBody(body);
}

void WorldImpl::Detach(ColliderRecord& r) {
    BodyRecord* body = r.body;
    if (!body) return;
    r.body = nullptr;
    // std::remove keeps the order of the rest, so the first collider, which supplies friction and
    // bounciness, changes only if it was the one removed.
    body->colliders.erase(std::remove(body->colliders.begin(), body->colliders.end(), &r), body->colliders.end());
    RebuildBody(*body);
}

void WorldImpl::RebuildBody(BodyRecord& b) {
    btRigidBody& rb = *b.body;
    ForgetTriggerPairs(&rb); // its shape is made anew
    if (b.inWorld) {
        _world->removeRigidBody(&rb);
        b.inWorld = false;
    }
    btCollisionShape* shape = _pointShape.get();
    b.compound.reset();
    if (b.colliders.size() == 1 && b.colliders[0]->scaledCenter == Vector3(0)) {
        shape = b.colliders[0]->shape.get();
    } else if (!b.colliders.empty()) {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders.size()));
        for (ColliderRecord* c : b.colliders) {
            btTransform local(btQuaternion::getIdentity(), ToBt(c->scaledCenter));
            b.compound->addChildShape(local, c->shape.get());
        }
        shape = b.compound.get();
    }
    rb.setCollisionShape(shape);
    ApplySettings(b);
    _world->addRigidBody(&rb);
    b.inWorld = true;
    _jointsPending = true;
}

void WorldImpl::ApplySettings(BodyRecord& b) {
    btRigidBody& rb = *b.body;
    const Rigidbody& r = *b.rigidbody;
    if (r.IsKinematic()) {
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setCollisionFlags((rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        float mass = std::max(r.Mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (b.colliders.empty()) {
            float i = 0.4f * mass * 0.25f; // a sphere of half a metre
            inertia = btVector3(i, i, i);
        } else {
            rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
        }
        rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setMassProps(mass, inertia);
        if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    }
    rb.updateInertiaTensor();
    // Bullet damps by (1 - d)^dt; drag means exp(-drag * dt).
    rb.setDamping(1 - std::exp(-std::max(r.Drag(), 0.0f)), 1 - std::exp(-std::max(r.AngularDrag(), 0.0f)));
    rb.setAngularFactor(r.FreezeRotation() ? 0 : 1);
    rb.setSleepingThresholds(SleepLinearThreshold, SleepAngularThreshold);
    if (r.DetectionMode() != CollisionDetectionMode::Discrete && !b.colliders.empty()) {
        btVector3 min, max;
        rb.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
        btVector3 half = (max - min) * 0.5f;
        float extent = std::min({half.x(), half.y(), half.z()});
        rb.setCcdMotionThreshold(extent * 0.5f);
        rb.setCcdSweptSphereRadius(extent * 0.4f);
    } else {
        rb.setCcdMotionThreshold(0);
        rb.setCcdSweptSphereRadius(0);
    }
    if (!b.colliders.empty()) {
        rb.setFriction(b.colliders.front()->collider->friction);
        rb.setRestitution(b.colliders.front()->collider->bounciness);
    }
    ApplyGravity(b);
    b.depth = DepthOf(r.GetTransform());
    _bodiesSorted = false;
    static_cast<Broadphase&>(*_broadphase).BodiesChanged();
}

// Without the flag, Bullet would give the body the world's gravity again when it is added.
// setGravity turns the acceleration into a force with the current mass, which is why ApplySettings
// calls this after setting the mass.
void WorldImpl::ApplyGravity(BodyRecord& b) {
    btRigidBody& rb = *b.body;
    if (b.rigidbody->UseGravity()) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(_world->getGravity());
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
}

void WorldImpl::Add(Rigidbody& r) {
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& b = *record;
    b.rigidbody = &r;
    b.tag.body = &b;
    // The values here are placeholders until RebuildBody applies the real mass, inertia and shape.
    // The null motion state means that poses are exchanged by hand, in SyncFromTransforms and
    // WriteBack.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, _pointShape.get(), btVector3(1, 1, 1));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.tag);
    b.pose = TransformPose(r.GetTransform());
    b.body->setWorldTransform(ToBt(b.pose));
    b.body->setInterpolationWorldTransform(ToBt(b.pose));
    r._record = &b;
    b.slot = _bodies.size();
    _bodies.push_back(std::move(record));
    _bodiesSorted = false;
    for (Collider* c : r.GetSceneObject().GetComponents<Collider>()) {
        ColliderRecord* cr = c->_record;
        // The same conditions as in Place, for colliders that were registered before their body.
        // They are attached without a rebuild, and one rebuild follows for all.
        if (cr && !cr->body && !cr->trigger && !cr->controller && !cr->mesh && cr->shape) Attach(*cr, b, false);
    }
    RebuildBody(b);
    // Restores the velocities that Remove stored, so a body that is taken out and added again goes
    // on moving as before.
    b.body->setLinearVelocity(ToBt(r._velocity));
    b.body->setAngularVelocity(ToBt(r._angularVelocity));
}

void WorldImpl::Remove(Rigidbody& r) {
    BodyRecord* b = r._record;
    if (!b) return;
    r._velocity = FromBt(b->body->getLinearVelocity());
    r._angularVelocity = FromBt(b->body->getAngularVelocity());
    DestroyConstraintsOf(*b);
    if (b->inWorld) _world->removeRigidBody(b->body.get());
    b->inWorld = false;
    ForgetTriggerPairs(b->body.get());
    r._record = nullptr;
    auto colliders = std::move(b->colliders);
    b->colliders.clear();
    for (ColliderRecord* c : colliders) {
        c->body = nullptr;
        MakeStandalone(*c);
    }
    TakeOut(_bodies, *b, &BodyRecord::slot); // frees the record
    _bodiesSorted = false;                   // the last body moved into its slot
}

// Most settings can be applied in place. Switching between kinematic and dynamic needs a rebuild,
// before which the pose is taken from the transform and the velocities are kept aside.
void WorldImpl::SettingsChanged(Rigidbody& r) {
    BodyRecord* b = r._record;
    if (!b) return;
    bool wasKinematic = b->body->isKinematicObject();
    if (wasKinematic != r.IsKinematic()) {
        // The broadphase pairs depend on the kind of body: join again.
        btVector3 velocity = b->body->getLinearVelocity();
        btVector3 angular = b->body->getAngularVelocity();
        b->pose = TransformPose(r.GetTransform());
        b->body->setWorldTransform(ToBt(b->pose));
        b->body->setInterpolationWorldTransform(ToBt(b->pose));
        RebuildBody(*b);
        b->body->setLinearVelocity(velocity);
        b->body->setAngularVelocity(angular);
        // A joint is enabled only if one of its bodies can move, and that may just have changed.
        UpdateJointActivityOf(*b);
        return;
    }
    ApplySettings(*b);
}

void WorldImpl::Teleport(Rigidbody& r, const Pose& pose) {
    r.GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    BodyRecord* b = r._record;
    if (!b) return;
    // The pose is read back from the transform so that the next SyncFromTransforms finds no
    // difference and does not treat this as another move.
    b->pose = TransformPose(r.GetTransform());
    btTransform t = ToBt(b->pose);
    b->body->setWorldTransform(t);
    if (!r.IsKinematic()) {
        b->body->setInterpolationWorldTransform(t);
        b->body->activate(true);
    }
    _world->updateSingleAabb(b->body.get());
}

// ---- joints ----

void WorldImpl::Add(Joint& j) {
    auto record = std::make_unique<JointRecord>();
    record->joint = &j;
    j._record = record.get();
    record->slot = _joints.size();
    _joints.push_back(std::move(record));
    // This may build nothing yet if a body is missing. The record stays in the list, and Step
    // tries it again after a body is rebuilt.
    TryBuild(*_joints.back());
}

void WorldImpl::Remove(Joint& j) {
    JointRecord* r = j._record;
    if (!r) return;
    DestroyConstraint(*r);
    j._record = nullptr;
    TakeOut(_joints, *r, &JointRecord::slot); // frees the record
}

bool WorldImpl::IsActive(const Joint& j) const {
    return j._record && j._record->constraint && j._record->constraint->isEnabled();
}

// Builds the constraint once both ends are ready, and otherwise returns without an error, so it
// can be called repeatedly. A null `_connected` that is not gone means that the joint holds its
// body to the world.
void WorldImpl::TryBuild(JointRecord& jr) {
    if (jr.constraint) return;
    Joint& j = *jr.joint;
    Rigidbody* own = j.GetSceneObject().GetComponent<Rigidbody>();
    if (!own || !own->_record) return;
    Rigidbody* connected = j._connected.Get();
    if (j._connected.IsGone()) return; // its body was destroyed: nothing to hold on to
    // The other body exists but is not registered yet; its own Add will set _jointsPending.
    if (connected && !connected->_record) return;
    BodyRecord* a = own->_record;
    BodyRecord* b = connected ? connected->_record : nullptr;
    if (a == b) return;

    const Transform& t = j.GetTransform();
    // Bullet's bodies carry no scale, so the anchor's offset is scaled here.
    Vector3 anchor = math::Scale(j.anchor, t.LossyScale());
    const auto* character = dynamic_cast<const CharacterJoint*>(&j);
    const auto* hinge = dynamic_cast<const HingeJoint*>(&j);
    btMatrix3x3 basis = character ? FrameFromAxes(j.axis, character->swingAxis)
                                  // The hinge turns about the frame's Z axis.
                                  : FrameFromAxes(j.axis, Vector3(0, 1, 0)) *
                                        btMatrix3x3(0, 0, 1, 0, 1, 0, -1, 0, 0);
    btTransform frameA(basis, ToBt(anchor));
    // With two bodies, the joint frame is carried from A into the world and then into B's space.
    // Both frames therefore coincide at the moment of building, and the present pose becomes the
    // joint's rest pose.
    btTransform frameB = b ? b->body->getWorldTransform().inverse() * (a->body->getWorldTransform() * frameA)
                           : a->body->getWorldTransform() * frameA;
    std::unique_ptr<btTypedConstraint> c;
    if (character) {
        auto cone = b ? std::make_unique<btConeTwistConstraint>(*a->body, *b->body, frameA, frameB)
                      : std::make_unique<btConeTwistConstraint>(*a->body, frameA);
        // Bullet's swing spans: the first about the frame's Z axis, the second about its Y axis.
        auto span = [](float degrees) { return std::max(std::fabs(degrees) * math::Deg2Rad, 0.05f); };
        // Bullet's twist span is symmetric, so the larger limit serves both ways: -20 and 70
        // degrees give 70 in each direction. The lambda above also keeps each span at 0.05
        // radians, about 2.9 degrees, or more.
        float twist = std::max(std::fabs(character->lowTwistLimit), std::fabs(character->highTwistLimit));
        cone->setLimit(span(character->swing2Limit), span(character->swing1Limit), span(twist));
        c = std::move(cone);
    } else {
        auto h = b ? std::make_unique<btHingeConstraint>(*a->body, *b->body, frameA, frameB)
                   : std::make_unique<btHingeConstraint>(*a->body, frameA);
        if (hinge && hinge->useLimits) h->setLimit(hinge->minLimit * math::Deg2Rad, hinge->maxLimit * math::Deg2Rad);
        c = std::move(h);
    }
    jr.own = a;
    jr.connected = b;
    jr.constraint = std::move(c);
    // The `true` stops the two linked bodies from colliding with each other.
    _world->addConstraint(jr.constraint.get(), true);
    a->joints.push_back(&jr);
    if (b) b->joints.push_back(&jr);
    UpdateJointActivity(jr);
}

// Takes the constraint out of the world before it is freed, then removes it from the lists of both
// bodies. The joint's record stays, ready for another TryBuild.
void WorldImpl::DestroyConstraint(JointRecord& jr) {
    if (!jr.constraint) return;
    _world->removeConstraint(jr.constraint.get());
    jr.constraint.reset();
    for (BodyRecord* body : {jr.own, jr.connected})
        if (body) std::erase(body->joints, &jr);
    jr.own = jr.connected = nullptr;
}

void WorldImpl::DestroyConstraintsOf(BodyRecord& body) {
    auto joints = body.joints; // DestroyConstraint edits the list
    for (JointRecord* j : joints) DestroyConstraint(*j);
    if (!joints.empty()) _jointsPending = true;
}

void WorldImpl::UpdateJointActivity(JointRecord& j) {
    if (!j.constraint) return;
    bool ownMoves = !j.own->rigidbody->IsKinematic();
    bool otherMoves = j.connected && !j.connected->rigidbody->IsKinematic();
    // Between two kinematic bones a constraint only costs solver time.
    j.constraint->setEnabled(ownMoves || otherMoves);
}

void WorldImpl::UpdateJointActivityOf(BodyRecord& body) {
    for (JointRecord* j : body.joints) UpdateJointActivity(*j);
}

// ---- stepping ----

void WorldImpl::Step(float dt) {
    ++_stepIndex;
    if (_matrixVersion != Matrix().Version()) Refilter();
    if (_jointsPending) {
        _jointsPending = false;
        for (auto& j : _joints) TryBuild(*j);
    }
    SyncFromTransforms();
    // No sub-steps: exactly one step of dt.
    _world->stepSimulation(dt, 0, dt);
    WriteBack();
    SyncTriggers();
    UpdateMovedAabbs();
    DetectContacts();
    DeliverEvents();
}

// Each proxy is made anew, which drops its old pairs and puts them to NeedsPair under the changed
// matrix.
void WorldImpl::Refilter() {
    _matrixVersion = Matrix().Version();
    auto& objects = _world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) _world->refreshBroadphaseProxy(objects[i]);
}

void WorldImpl::SyncFromTransforms() {
    for (auto& bp : _bodies) {
        BodyRecord& b = *bp;
        Pose pose = TransformPose(b.rigidbody->GetTransform());
        if (SamePose(pose, b.pose)) continue;
        b.pose = pose;
        btTransform t = ToBt(pose);
        b.body->setWorldTransform(t);
        if (!b.rigidbody->IsKinematic()) {
            // Moved by code: a teleport.
            b.body->setInterpolationWorldTransform(t);
            b.body->activate(true);
        }
    }
    for (auto& cp : _colliders) {
        ColliderRecord& c = *cp;
        if (!c.object || !TransformMoved(c)) continue;
        Pose pose = ColliderPose(c);
        if (SamePose(pose, c.pose)) continue;
        c.pose = pose;
        c.object->setWorldTransform(ToBt(pose));
        _world->updateSingleAabb(c.object.get());
    }
}

void WorldImpl::WriteBack() {
    if (!_bodiesSorted) {
        // Parents first: writing a parent moves its children. A stable insertion sort: the list is nearly
        // in order (a body or two changed), and std::stable_sort would take a buffer from the heap.
        for (std::size_t i = 1; i < _bodies.size(); ++i) {
            auto moving = std::move(_bodies[i]);
            std::size_t j = i;
            for (; j > 0 && _bodies[j - 1]->depth > moving->depth; --j) _bodies[j] = std::move(_bodies[j - 1]);
            _bodies[j] = std::move(moving);
        }
        for (std::size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->slot = i;
        _bodiesSorted = true;
    }
    for (auto& bp : _bodies) {
        BodyRecord& b = *bp;
        if (b.rigidbody->IsKinematic()) continue;
        Pose pose = FromBt(b.body->getWorldTransform());
        // A nested body also moves when a body above it was written.
        if (b.depth > 0) b.pose = TransformPose(b.rigidbody->GetTransform());
        if (SamePose(pose, b.pose)) continue;
        b.rigidbody->GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
        b.pose = pose;
    }
}

// The trigger tests read the broadphase boxes at the poses the step made. Only dynamic bodies moved since
// the step's own box update (triggers and code-moved colliders update theirs where they move); a box set
// again to what it was changes nothing in the broadphase, so the others are skipped. The world's order
// is kept: it is the order in which a moved box finds its new pairs.
void WorldImpl::UpdateMovedAabbs() {
    auto& objects = _world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (!objects[i]->isStaticOrKinematicObject()) _world->updateSingleAabb(objects[i]);
}

void WorldImpl::SyncTriggers() {
    for (ColliderRecord* c : _triggers) {
        if (!c->object || !TransformMoved(*c)) continue;
        Pose pose = ColliderPose(*c);
        if (SamePose(pose, c->pose)) continue;
        c->pose = pose;
        c->object->setWorldTransform(ToBt(pose));
        _world->updateSingleAabb(c->object.get());
    }
}

// ---- trigger contacts ----

WorldImpl::PairKey WorldImpl::KeyOf(const Collider& a, const Collider& b) {
    // The smaller id comes first, so a pair has the same key whichever collider is named first.
    return a.InstanceId() < b.InstanceId() ? PairKey{a.InstanceId(), b.InstanceId()}
                                           : PairKey{b.InstanceId(), a.InstanceId()};
}

// Each trigger tests the objects whose boxes meet its own, with the algorithm kept for each such pair
// (what Bullet's contactTest would build and free for every pair of every step).
void WorldImpl::DetectContacts() {
    for (auto& [key, contact] : _contacts) contact.touched = false;
    // Only the queries run here (no game code), so the trigger list stays as it is.
    for (ColliderRecord* t : _triggers) {
        if (!t->object) continue;
        _hits.clear();
        TriggerQuery query(*this, *t, _hits);
        btVector3 min, max;
        t->object->getCollisionShape()->getAabb(t->object->getWorldTransform(), min, max);
        TriggerCandidates candidates(*this, *t, query);
        _broadphase->aabbTest(min, max, candidates);
        // Pairs whose boxes parted (or that the filter now refuses) let their algorithm go.
        auto& pairs = t->pairs;
        for (std::size_t i = 0; i < pairs.size();) {
            if (pairs[i].seenStep == _stepIndex) {
                ++i;
                continue;
            }
            FreePair(pairs[i]);
            pairs[i] = pairs.back();
            pairs.pop_back();
        }
        for (ColliderRecord* other : _hits) Touch(*t->collider, *other->collider);
    }
}

void WorldImpl::TestTriggerPair(ColliderRecord& t, const btCollisionObject& other,
                                btCollisionWorld::ContactResultCallback& query) {
    const btCollisionShape* ownShape = t.object->getCollisionShape();
    const btCollisionShape* otherShape = other.getCollisionShape();
    TriggerPair* pair = nullptr;
    for (TriggerPair& p : t.pairs)
        if (p.other == &other) pair = &p;
    if (!pair) {
        t.pairs.push_back(TriggerPair{&other});
        pair = &t.pairs.back();
    }
    pair->seenStep = _stepIndex;
    const btCollisionShape* child = SoleChild(*ownShape, *otherShape);
    if (pair->algorithm &&
        (pair->ownShape != ownShape || pair->otherShape != otherShape || pair->soleChild != (child != nullptr)))
        FreePair(*pair);
    btCollisionObjectWrapper ob0(nullptr, ownShape, t.object.get(), t.object->getWorldTransform(), -1, -1);
    btCollisionObjectWrapper ob1(nullptr, otherShape, &other, other.getWorldTransform(), -1, -1);
    TriggerResult result(&ob0, &ob1, query);
    if (child) {
        TestSoleChild(*pair, ob0, ob1, *child, result);
        return;
    }
    if (!pair->algorithm) {
        pair->algorithm = _triggerDispatcher->findAlgorithm(&ob0, &ob1, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
        pair->ownShape = ownShape;
        pair->otherShape = otherShape;
        pair->soleChild = false;
    }
    if (!pair->algorithm) return;
    pair->algorithm->processCollision(&ob0, &ob1, _world->getDispatchInfo(), &result);
}

// A body of one off-centre collider (a ragdoll bone) has a compound of one child. Bullet's compound
// algorithm would cull that child twice by boxes and run the child's own algorithm; the same steps are done
// here without its bookkeeping (its manifold refreshes, its second pass over the children), in the same
// order and with the same algorithm, so the points are the same. Only for pairs whose two tables of
// algorithms agree (two boxes do not: the compound asks for contact points, the pair for closest points).
const btCollisionShape* WorldImpl::SoleChild(const btCollisionShape& own, const btCollisionShape& other) {
    if (!own.isConvex() || !other.isCompound()) return nullptr;
    const auto& compound = static_cast<const btCompoundShape&>(other);
    if (compound.getNumChildShapes() != 1) return nullptr;
    const btCollisionShape* child = compound.getChildShape(0);
    if (!child->isConvex()) return nullptr;
    if (own.getShapeType() == BOX_SHAPE_PROXYTYPE && child->getShapeType() == BOX_SHAPE_PROXYTYPE) return nullptr;
    return child;
}

void WorldImpl::TestSoleChild(TriggerPair& pair, const btCollisionObjectWrapper& trigger,
                              const btCollisionObjectWrapper& body, const btCollisionShape& child,
                              btManifoldResult& result) {
    const auto& compound = static_cast<const btCompoundShape&>(*body.getCollisionShape());
    const btTransform& bodyTransform = body.getWorldTransform();
    const btCollisionShape& triggerShape = *trigger.getCollisionShape();
    // The compound's tree: the trigger's box in the compound's space against the child's leaf.
    if (const btDbvt* tree = compound.getDynamicAabbTree()) {
        if (!tree->m_root) return;
        btTransform triggerInCompound = bodyTransform.inverse() * trigger.getWorldTransform();
        btVector3 min, max;
        triggerShape.getAabb(triggerInCompound, min, max);
        const btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
        if (!Intersect(tree->m_root->volume, bounds)) return;
    }
    // The child's box in the world against the trigger's.
    const btTransform& childTransform = compound.getChildTransform(0);
    btTransform childWorld = bodyTransform * childTransform;
    btVector3 min0, max0, min1, max1;
    child.getAabb(childWorld, min0, max0);
    triggerShape.getAabb(trigger.getWorldTransform(), min1, max1);
    if (!TestAabbAgainstAabb2(min0, max0, min1, max1)) return;
    btCollisionObjectWrapper childWrap(&body, &child, body.getCollisionObject(), childWorld, childTransform, -1, 0);
    if (!pair.algorithm) {
        pair.algorithm = _triggerDispatcher->findAlgorithm(&childWrap, &trigger, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        pair.ownShape = &triggerShape;
        pair.otherShape = &compound;
        pair.soleChild = true;
    }
    if (!pair.algorithm) return;
    result.setBody1Wrap(&childWrap);
    result.setShapeIdentifiersB(-1, 0);
    pair.algorithm->processCollision(&childWrap, &trigger, _world->getDispatchInfo(), &result);
}

void WorldImpl::FreePair(TriggerPair& pair) {
    if (!pair.algorithm) return;
    pair.algorithm->~btCollisionAlgorithm();
    _triggerDispatcher->freeCollisionAlgorithm(pair.algorithm);
    pair.algorithm = nullptr;
}

void WorldImpl::DropTriggerPairs(ColliderRecord& trigger) {
    for (TriggerPair& p : trigger.pairs) FreePair(p);
    trigger.pairs.clear();
}

void WorldImpl::ForgetTriggerPairs(const btCollisionObject* object) {
    for (ColliderRecord* t : _triggers) {
        auto& pairs = t->pairs;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (pairs[i].other != object) continue;
            FreePair(pairs[i]);
            pairs[i] = pairs.back();
            pairs.pop_back();
            break;
        }
    }
}

void WorldImpl::Touch(Collider& a, Collider& b) {
    PairKey key = KeyOf(a, b);
    auto it = _contacts.find(key);
    bool inserted = it == _contacts.end();
    if (inserted) {
        // A node of an ended contact is used again: pairs that come and go cost no allocation.
        if (_spareContacts.empty()) {
            it = _contacts.try_emplace(key).first;
        } else {
            auto node = std::move(_spareContacts.back());
            _spareContacts.pop_back();
            // A node taken out of the map may have its key changed. Its old flags and colliders
            // must be replaced too, or the new pair would look like one that had already begun.
            node.key() = key;
            node.mapped() = Contact{};
            it = _contacts.insert(std::move(node)).position;
        }
    }
    Contact& c = it->second;
    if (inserted) {
        // Stores the colliders in the order of the key, so the one with the smaller id hears of
        // events first.
        c.a = a.InstanceId() < b.InstanceId() ? &a : &b;
        c.b = c.a == &a ? &b : &a;
    }
    c.touched = true;
}

void WorldImpl::DeliverEvents() {
    _events.clear();
    for (auto it = _contacts.begin(); it != _contacts.end();) {
        if (it->second.touched) {
            ++it;
            continue;
        }
        _events.push_back({ContactEvent::Exit, it->second.a, it->second.b, it->first});
        it = EraseContact(it);
    }
    // An Enter or a Stay names its colliders by its key: while the contact is in the table both are in the
    // world (leaving ends their contacts at once), so no weak reference is needed.
    for (auto& [key, c] : _contacts)
        if (c.fresh) _events.push_back({ContactEvent::Enter, {}, {}, key});
    for (auto& [key, c] : _contacts)
        if (!c.fresh) _events.push_back({ContactEvent::Stay, {}, {}, key});
    for (auto& [key, c] : _contacts) c.fresh = false;

    // Callbacks may end contacts (disable, destroy) or start new queries; check before each side. The
    // list being delivered lives in the spare buffer meanwhile (a nested delivery takes a new one).
    std::vector<PendingEvent> events = std::move(_spareEvents);
    events.swap(_events);
    for (const PendingEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            Collider* a;
            Collider* b;
            if (e.type == ContactEvent::Exit) {
                a = e.a.Get();
                b = e.b.Get();
                if (!a || !b) break;
            } else {
                auto it = _contacts.find(e.key);
                if (it == _contacts.end()) break;
                a = it->second.a;
                b = it->second.b;
                if (a->IsDestroyed() || b->IsDestroyed()) break;
            }
            if (side == 0) Deliver(*a, *b, e.type);
            else Deliver(*b, *a, e.type);
        }
    }
    events.clear();
    _spareEvents = std::move(events);
}

std::map<WorldImpl::PairKey, WorldImpl::Contact>::iterator
WorldImpl::EraseContact(std::map<PairKey, Contact>::iterator it) {
    // The next position is taken before extraction, which makes `it` unusable for walking on.
    // Other iterators stay valid.
    auto next = std::next(it);
    _spareContacts.push_back(_contacts.extract(it));
    return next;
}

// Ends all contacts of one collider at once, without waiting for the next step. The pairs are
// taken out of the map first and reported afterwards, so a callback may change the map freely.
void WorldImpl::EndContactsOf(Collider& collider) {
    auto ended = std::move(_spareEnded); // a nested call (from an exit callback) takes a new buffer
    ended.clear();
    for (auto it = _contacts.begin(); it != _contacts.end();) {
        if (it->second.a == &collider || it->second.b == &collider) {
            Collider* other = it->second.a == &collider ? it->second.b : it->second.a;
            ended.emplace_back(&collider, other);
            it = EraseContact(it);
        } else {
            ++it;
        }
    }
    for (auto& [self, other] : ended) {
        Collider* s = self.Get();
        Collider* o = other.Get();
        if (!s || !o) continue;
        // The other side hears first, and without conditions on this collider's object, as it
        // should learn of the exit even when that object was switched off.
        Deliver(*o, *s, ContactEvent::Exit);
        // The collider's own object hears of it only while it stays active (the collider alone went).
        SceneObject& own = s->GetSceneObject();
        if (!own.IsDestroyed() && own.ActiveInHierarchy()) Deliver(*s, *o, ContactEvent::Exit);
    }
    ended.clear();
    _spareEnded = std::move(ended);
}

void WorldImpl::Deliver(Collider& self, Collider& other, ContactEvent type) {
    SceneObject& object = self.GetSceneObject();
    if (object.IsDestroyed()) return;
    const std::uint8_t method = type == ContactEvent::Enter  ? Behaviour::Absent::TriggerEnter
                                : type == ContactEvent::Stay ? Behaviour::Absent::TriggerStay
                                                             : Behaviour::Absent::TriggerExit;
    // A callback may add or remove components, or end a contact and so deliver again (one list per
    // nesting depth: the deque keeps the outer ones where they are). The list holds the behaviours as
    // they were when the delivery began, less those whose class has no such callback; after a callback
    // changed any component list, each is looked up again before it is called (a removed one is not, as
    // it is disabled).
    if (_deliverDepth == _componentLists.size()) _componentLists.emplace_back();
    auto& listeners = _componentLists[_deliverDepth];
    auto take = [&](const TriggerListener& l) {
        if (!l.behaviour->Lacks(method)) listeners.push_back(l);
    };
    const std::uint64_t structure = SceneObject::StructureVersion();
    if (ColliderRecord* record = self._record) {
        if (record->listenersVersion != structure) {
            record->listeners.clear();
            for (const auto& c : object.Components())
                if (auto* behaviour = ComponentCast<Behaviour>(c.get()))
                    record->listeners.push_back({behaviour, behaviour->InstanceId()});
            record->listenersVersion = structure;
        }
        for (const TriggerListener& l : record->listeners) take(l);
    } else {
        for (const auto& c : object.Components())
            if (auto* behaviour = ComponentCast<Behaviour>(c.get())) take({behaviour, behaviour->InstanceId()});
    }
    if (listeners.empty()) return;
    // A callback may destroy either collider at once; keep both readable until we are done.
    auto keepSelf = self.shared_from_this();
    auto keepOther = other.shared_from_this();
    ++_deliverDepth;
    struct Leave {
        WorldImpl& world;
        std::vector<TriggerListener>& list;
        ~Leave() {
            list.clear();
            --world._deliverDepth;
        }
    } leave{*this, listeners};
    for (const TriggerListener& listener : listeners) {
        if (SceneObject::StructureVersion() != structure) {
            const auto& now = object.Components();
            auto present = std::find_if(now.begin(), now.end(), [&](const auto& c) {
                return c.get() == listener.behaviour && c->InstanceId() == listener.id;
            });
            if (present == now.end()) continue;
        }
        Behaviour* behaviour = listener.behaviour;
        if (!behaviour->IsActiveAndEnabled()) continue;
        auto keep = behaviour->shared_from_this(); // it may destroy itself
        RunGuardedDescribed([&] { return fmt::format("Trigger callback on '{}'", object.Name()); },
                            [&] {
                                switch (type) {
                                case ContactEvent::Enter: behaviour->OnTriggerEnter(other); break;
                                case ContactEvent::Stay: behaviour->OnTriggerStay(other); break;
                                case ContactEvent::Exit: behaviour->OnTriggerExit(other); break;
                                }
                            });
        if (other.IsDestroyed() || self.IsDestroyed()) return;
    }
}

// ---- queries ----

bool WorldImpl::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, unsigned layerMask,
                        RaycastHit& hit, bool includeTriggers) const {
    Vector3 dir = math::Normalize(direction);
    // The comparison is negated so that a NaN distance is refused along with zero and negative
    // ones.
    if (dir == Vector3(0) || !(maxDistance > 0)) return false;
    // An infinite distance would give the ray an infinite end point, so it is capped at a million
    // units.
    float length = std::min(maxDistance, 1e6f);
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + dir * length);
    RayQuery query(from, to, layerMask, includeTriggers);
    _world->rayTest(from, to, query);
    if (!query.hasHit()) return false;
    ColliderRecord* r = Resolve(query.m_collisionObject, query.childIndex);
    if (!r) return false;
    hit.collider = r->collider;
    hit.object = &r->collider->GetSceneObject();
    hit.rigidbody = r->collider->AttachedRigidbody();
    hit.point = FromBt(query.m_hitPointWorld);
    hit.normal = FromBt(query.m_hitNormalWorld.normalized());
    // The fraction is relative to the capped length: 0.25 of a ray of 40 is a distance of 10.
    hit.distance = query.m_closestHitFraction * length;
    return true;
}

// Fills `results` with the touched colliders, nearest centre first, and returns their number. The
// list is emptied even when the input is refused. Equal distances are ordered by id, so the result
// does not depend on the order in which Bullet found them.
std::size_t WorldImpl::OverlapSphere(const Vector3& center, float radius, unsigned layerMask, bool includeTriggers,
                                     std::size_t maxResults, std::vector<OverlapHit>& results) const {
    results.clear();
    if (!(radius > 0) || maxResults == 0) return 0;
    btSphereShape shape(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapQuery query(*this, &probe, layerMask, includeTriggers);
    _world->contactTest(&probe, query);
    auto& found = query.found;
    auto distance = [&](const OverlapQuery::Found& f) { return math::SqrMagnitude(f.record->collider->WorldCenter() - center); };
    std::stable_sort(found.begin(), found.end(), [&](auto& x, auto& y) {
        float dx = distance(x), dy = distance(y);
        return dx != dy ? dx < dy : x.record->collider->InstanceId() < y.record->collider->InstanceId();
    });
    for (const auto& f : found) {
        // The cut comes after sorting, so a small limit keeps the nearest colliders.
        if (results.size() >= maxResults) break;
        results.push_back({f.record->collider, &f.record->collider->GetSceneObject(), f.point});
    }
    return results.size();
}

// Sweeps the controller's upright shape between two centre positions, not foot positions. On a
// hit, `fraction` is the part of the way that is free: 0.5 on a move of 2 means 1 unit. A move
// shorter than a millionth of a unit counts as no hit, since it has no usable direction.
bool WorldImpl::SweepController(ColliderRecord& self, const Vector3& from, const Vector3& to, SweepHit& hit) const {
    auto* shape = dynamic_cast<btConvexShape*>(self.shape.get());
    if (!shape) return false;
    btVector3 a = ToBt(from), b = ToBt(to);
    btVector3 direction = b - a;
    if (direction.length2() < 1e-12f) return false;
    SweepQuery query(*this, self, direction.normalized());
    _world->convexSweepTest(shape, btTransform(btQuaternion::getIdentity(), a),
                            btTransform(btQuaternion::getIdentity(), b), query);
    if (!query.hit) return false;
    hit.fraction = query.m_closestHitFraction;
    hit.normal = FromBt(query.normal.normalized());
    return true;
}

// Tests a position without going there: the object is set to `at`, tested and put back. Its stored
// box is not refreshed, because contactTest computes the box from the transform. The result is a
// vector to add to `at`, or zero if nothing is deep enough.
Vector3 WorldImpl::ControllerPenetration(ColliderRecord& self, const Vector3& at) const {
    if (!self.object) return Vector3(0);
    btTransform saved = self.object->getWorldTransform();
    self.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(at)));
    PenetrationQuery query(*this, self);
    _world->contactTest(self.object.get(), query);
    self.object->setWorldTransform(saved);
    return FromBt(query.push);
}

void WorldImpl::PlaceController(ColliderRecord& self, const Vector3& at) {
    if (!self.object) return;
    self.pose = Pose{at, math::Identity()};
    self.poseVersion = ~0u; // the transform may not be there yet
    self.object->setWorldTransform(ToBt(self.pose));
    _world->updateSingleAabb(self.object.get());
}

} // namespace engine::physics_internal
