#pragma once
// What a behaviour implements to hear a touch on its object. Who decides what a touch landed on is not
// input's business: the physics module's ColliderTouch picks through the colliders.

namespace engine {

class ITouchTarget {
public:
    virtual ~ITouchTarget() = default;
    virtual void OnTouchDown() {}
    // The touch that began on this object ended (wherever the finger was).
    virtual void OnTouchUp() {}
};

} // namespace engine
