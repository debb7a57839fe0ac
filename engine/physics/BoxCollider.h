#pragma once
// An oriented box around the collider's centre; `Size` is the full extent along each local axis
// (scaled by the object's scale). Floors, walls and trigger volumes are usually boxes.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size);

    ColliderShape Shape() const override;

private:
    Vector3 _size{1, 1, 1};
};

} // namespace engine
