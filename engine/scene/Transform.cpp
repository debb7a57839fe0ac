/*
 * Edits the parent and child links of a transform hierarchy and converts between local and world
 * placement. Reads of world matrix and rotation go through CacheWorld, which fills the missing
 * values from the top down, while writes to a local value or to the parent link end in
 * WorldChanged, which drops them again. Both rest on one invariant: a cached transform has only
 * cached ancestors. World scale stays outside the cache and is multiplied out on each call. World
 * setters store local values computed against the parent's current placement.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Assert.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The chain of transforms from the root down to `t`, for composing world values in the same order
// a recursion over the parents would, without one. Short chains stay on the stack.
class ChainFromRoot {
public:
    // With `goOn`, the chain stops below the first ancestor for which it is false.
    explicit ChainFromRoot(const Transform* t, bool (*goOn)(const Transform& parent) = nullptr) {
        // Walks upward, so storage runs from the leaf to the top and the 16 transforms nearest the
        // leaf land in the inline array.
        for (; t; t = t->Parent()) {
            if (_size < _inline.size()) _inline[_size] = t;
            else _spill.push_back(t);
            ++_size;
            // The test looks at the parent before stepping to it, so the starting transform is in
            // the chain whatever its own state.
            if (goOn && t->Parent() && !goOn(*t->Parent())) break;
        }
    }
    std::size_t Size() const { return _size; }
    // i = 0 is the root (the topmost transform of the chain).
    const Transform* operator[](std::size_t i) const {
        // Turns a root-first index into the leaf-first storage order. In a chain of 20, i = 0
        // gives 19, which is _spill[3], and i = 4 gives 15, the last inline slot.
        std::size_t fromLeaf = _size - 1 - i;
        return fromLeaf < _inline.size() ? _inline[fromLeaf] : _spill[fromLeaf - _inline.size()];
    }

private:
    std::array<const Transform*, 16> _inline{};
    std::vector<const Transform*> _spill;
    std::size_t _size = 0;
};

} // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    VLM_ASSERT(!parent || !parent->IsChildOf(*this), "SetParent of '{}' under '{}' would make a cycle",
               _owner->Name(), parent->_owner->Name());
    // World values and activation must be read while the old parent is still linked; after the
    // detach they would describe a root.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();
    bool wasActive = _owner->ActiveInHierarchy();

    Scene* previousScene = _owner->GetScene();
    DetachFromParent();
    _parent = parent;
    SceneObject::NoteHierarchyChange();
    // DetachFromParent returns early for a root, so its cached values, computed without a parent,
    // have to be dropped here.
    WorldChanged();
    if (parent) parent->_children.push_back(this);
    _owner->AfterParentChange(previousScene);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = _parent ? _parent->LossyScale() : Vector3(1);
        // An axis on which the parent's scale is almost zero is divided by 1 instead, which avoids
        // an infinite local scale. Otherwise a world scale of 6 under a parent scale of 2 becomes
        // a local 3.
        auto safe = [](float s) { return std::fabs(s) < 1e-8f ? 1.0f : s; };
        _localScale = {worldScale.x / safe(parentScale.x), worldScale.y / safe(parentScale.y),
                       worldScale.z / safe(parentScale.z)};
        WorldChanged();
    }
    _owner->OnHierarchyActivationMaybeChanged(wasActive);
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    SceneObject::NoteHierarchyChange();
    WorldChanged();
}

// Stopping at an uncached transform is enough, because nothing below it can be cached. The version
// rises only when cached values are dropped, so several changes between two reads count as one.
void Transform::ForgetSubtree() {
    // Kept between calls so a warm frame does not allocate; nothing runs inside the walk that could
    // start another.
    static std::vector<Transform*> pending;
    pending.clear();
    pending.push_back(this);
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        if (!t->_worldCached) continue;
        t->_worldCached = false;
        ++t->_worldVersion;
        pending.insert(pending.end(), t->_children.begin(), t->_children.end());
    }
}

void Transform::CacheWorld() const {
    // From the highest ancestor not cached down to this one, composing in the order a walk from the
    // root would: the same numbers as computing it afresh.
    const ChainFromRoot chain(this, [](const Transform& parent) { return !parent._worldCached; });
    // Parents come first: the parent of chain[0] is either absent or already cached, and each
    // later entry uses the result of the one before.
    for (std::size_t i = 0; i < chain.Size(); ++i) {
        const Transform* t = chain[i];
        if (!t->_parent) {
            t->_worldMatrix = t->LocalMatrix();
            t->_worldRotation = t->_localRotation;
        } else {
            t->_worldMatrix = t->_parent->_worldMatrix * t->LocalMatrix();
            // Rotation is composed apart from the matrix, so scale never enters it; normalizing at
            // each level keeps rounding error from building up in deep chains.
            t->_worldRotation = math::NormalizeQ(t->_parent->_worldRotation * t->_localRotation);
        }
        t->_worldCached = true;
    }
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

// A root has no sibling list here, so its owner supplies the index.
int Transform::SiblingIndex() const {
    if (!_parent) return _owner->RootIndex();
    auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The clamp follows the removal, so the index counts the remaining siblings. For A in [A, B,
    // C], index 5 becomes 2 and the order is B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    SceneObject::NoteStructureChange();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(_parent ? _parent->_children.size() : 0)); }

int Transform::Depth() const {
    int depth = 0;
    for (const Transform* t = _parent; t; t = t->_parent) ++depth;
    return depth;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

// An empty path returns this transform, and so "Arm/" finds the same one as "Arm". The first child
// with a matching name is taken without backtracking: if two are called "Arm" and only the second
// has a "Hand", "Arm/Hand" gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        Transform* next = nullptr;
        for (Transform* child : current->_children)
            if (child->_owner->Name() == name) { next = child; break; }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::FindDeep(std::string_view name) const {
    // Depth first, children in order: a stack of the children still to visit.
    std::vector<Transform*> pending(_children.rbegin(), _children.rend());
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        if (t->_owner->Name() == name) return t;
        // Pushed in reverse so that the first child is on top and its whole subtree is searched
        // before the next sibling.
        pending.insert(pending.end(), t->_children.rbegin(), t->_children.rend());
    }
    return nullptr;
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    _localPosition = p;
    SetLocalRotation(q); // forgets the world values
}

Matrix4 Transform::LocalMatrix() const {
    // Applied right to left: scale, rotation, then translation. With scale 2, no rotation and
    // position (5, 0, 0), the point (1, 0, 0) goes to (7, 0, 0).
    return glm::translate(Matrix4(1), _localPosition) * glm::mat4_cast(_localRotation) *
           glm::scale(Matrix4(1), _localScale);
}

Matrix4 Transform::LocalToWorldMatrix() const { return WorldMatrix(); }

Matrix4 Transform::WorldToLocalMatrix() const {
    // Reading the world matrix first fills the cache, which guarantees that the next change raises
    // _worldVersion and makes the kept inverse stale.
    const Matrix4& world = WorldMatrix();
    // Both versions start at 0, so the flag is what tells a first call from a match.
    if (!_inverseKept || _inverseVersion != _worldVersion) {
        _worldInverse = glm::inverse(world);
        _inverseVersion = _worldVersion;
        _inverseKept = true;
    }
    return _worldInverse;
}

Vector3 Transform::Position() const {
    // Needs only the parent's matrix, so reading a position leaves this transform's own values
    // uncached.
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

Quaternion Transform::Rotation() const {
    if (!_parent) return _localRotation;
    if (!_worldCached) CacheWorld();
    return _worldRotation;
}

Vector3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    ChainFromRoot chain(this);
    Vector3 s = chain[0]->_localScale;
    // Multiplies axis by axis and ignores rotation. A parent scale of (2, 1, 1) and a child scale
    // of (3, 1, 1) give (6, 1, 1) even if the child is turned 90 degrees about z, where its x axis
    // really measures 3.
    for (std::size_t i = 1; i < chain.Size(); ++i) s = s * chain[i]->_localScale;
    return s;
}

void Transform::SetPosition(const Vector3& worldPosition) {
    _localPosition = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
    WorldChanged();
}

void Transform::SetRotation(const Quaternion& worldRotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    _localRotation = math::NormalizeQ(_parent ? math::Inverse(_parent->Rotation()) * worldRotation : worldRotation);
    WorldChanged();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// The fourth component is 1 for points, so translation applies; the vector versions pass 0 to
// leave it out.
Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(WorldMatrix() * Vector4(p, 1)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldToLocalMatrix() * Vector4(p, 1));
}
Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return math::Inverse(Rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(LocalToWorldMatrix() * Vector4(v, 0)); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(WorldToLocalMatrix() * Vector4(v, 0));
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is rotated but not scaled: on an object of scale 2, a delta of length 1 still
    // moves it 1 world unit.
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion q = math::Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace) SetRotation(q * Rotation());
    else SetLocalRotation(_localRotation * q);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 forward = worldTarget - Position();
    // The limit is on the squared length: a target closer than about 1e-6 gives no usable
    // direction, and the rotation stays as it was.
    if (math::SqrMagnitude(forward) < 1e-12f) return;
    SetRotation(math::LookRotation(forward, worldUp));
}

} // namespace engine
