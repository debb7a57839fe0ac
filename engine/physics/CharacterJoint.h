#pragma once
// A ball-and-socket joint with a cone limit, for ragdoll shoulders, hips, spine and neck.
// `axis` is the twist axis; `swingAxis` the first swing axis (both in the own object's space).
// Limits are in degrees: twist is symmetric (the larger of |lowTwistLimit| and |highTwistLimit|),
// swing1 about `swingAxis`, swing2 about axis × swingAxis.

#include "engine/physics/Joint.h"

namespace engine {

class CharacterJoint final : public Joint {
public:
    Vector3 swingAxis{0, 1, 0};
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    float swing1Limit = 40;
    float swing2Limit = 40;
};

} // namespace engine
