#pragma once
// A sphere around the collider's centre. Its radius may change at run time (a ball held in the
// hands is smaller than a loose one); the world's shape follows at once. The object's scale
// multiplies the radius by its largest absolute component.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
