#pragma once
// A hinge about `axis` through `anchor` (elbows, knees). With `useLimits` the angle stays within
// [minLimit, maxLimit] degrees of the rest pose.

#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    float minLimit = -90;
    float maxLimit = 90;
};

} // namespace engine
