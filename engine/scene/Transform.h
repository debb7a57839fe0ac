#pragma once
// Placement of a scene object in its hierarchy. Every SceneObject owns exactly one Transform.
// World values are derived from the parent chain on demand and kept until a local value on the way
// to the root changes (a change forgets the world values of the whole subtree below it); setters of
// world values convert to local ones, so a parent moving later moves the child with it. Every walk of the hierarchy is a
// loop, never a recursion: a hierarchy of any depth is safe.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class SceneObject;

// The deepest nesting data may describe: scene loads and instantiations refuse an object with this
// many ancestors inside the build (templates included), naming the file and its JSON path. Code
// may build deeper hierarchies.
inline constexpr int MaxHierarchyDepth = 256;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return *_owner; }

    // Hierarchy. A null parent makes the object a root of its scene. With worldPositionStays the
    // world position, rotation and (as far as possible) scale are kept; otherwise the local values are.
    // A parent inside this transform's own subtree would make a cycle: asserted in every build.
    Transform* Parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const; // true for itself too
    // Number of ancestors (0 for a root).
    int Depth() const;
    // Finds a descendant by a '/'-separated path of names ("Arm/Hand"); null when absent.
    Transform* Find(std::string_view path) const;
    // Depth-first search of the whole subtree (not itself) by name.
    Transform* FindDeep(std::string_view name) const;

    // Local placement relative to the parent.
    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& p) {
        _localPosition = p;
        WorldChanged();
    }
    void SetLocalRotation(const Quaternion& q) {
        _localRotation = math::NormalizeQ(q);
        WorldChanged();
    }
    void SetLocalScale(const Vector3& s) {
        _localScale = s;
        WorldChanged();
    }
    Vector3 LocalEulerAngles() const { return math::EulerAngles(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        _localRotation = math::Euler(degrees);
        WorldChanged();
    }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // World placement.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    Vector3 EulerAngles() const { return math::EulerAngles(Rotation()); }
    void SetPosition(const Vector3& worldPosition);
    void SetRotation(const Quaternion& worldRotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 Forward() const { return Rotation() * math::Forward; }
    Vector3 Right() const { return Rotation() * math::Right; }
    Vector3 Up() const { return Rotation() * math::Up; }
    void SetForward(const Vector3& forward) { SetRotation(math::LookRotation(forward, math::Up)); }

    // A number that stays the same until the world placement changes (a local value on the way to the
    // root, or the parent): a caller that remembers it can skip reading an unchanged placement. Keeps the
    // world values, so that the next change is seen.
    std::uint32_t WorldStamp() const {
        if (!_worldCached) CacheWorld();
        return _worldVersion;
    }

    // Local-to-world matrix (translation, rotation, scale of the whole chain).
    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const;        // rotation only
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const; // rotation only
    Vector3 TransformVector(const Vector3& localVector) const;              // rotation and scale
    Vector3 InverseTransformVector(const Vector3& worldVector) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = math::Up);

private:
    friend class SceneObject;
    void DetachFromParent();
    Matrix4 LocalMatrix() const;
    // Forgets the cached world values of this transform and its subtree. A transform whose values
    // are cached has its ancestors' cached too, so a subtree already forgotten is not walked again.
    void WorldChanged() {
        if (_worldCached) ForgetSubtree();
    }
    void ForgetSubtree();
    void CacheWorld() const; // this one's and any ancestor's that is not cached
    const Matrix4& WorldMatrix() const {
        if (!_worldCached) CacheWorld();
        return _worldMatrix;
    }

    SceneObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};
    mutable Matrix4 _worldMatrix{1};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable bool _worldCached = false;
    std::uint32_t _worldVersion = 0; // bumped whenever the kept values are forgotten (WorldStamp)
    // The inverse of the world matrix, kept with the stamp it was made at (moving a character asks its
    // parent's inverse at every step).
    mutable Matrix4 _worldInverse{1};
    mutable std::uint32_t _inverseVersion = 0;
    mutable bool _inverseKept = false;
};

} // namespace engine
