#pragma once
// Results of the world's queries.

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;   // the collider's own object
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
};

struct OverlapHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    Vector3 point{0};  // a point of the collider inside the query volume
};

} // namespace engine
