#pragma once
// Evaluates the easing curves of Ease. Pure functions, any thread.

#include "engine/tween/Ease.h"

namespace engine {

class Easing {
public:
    // Overshoot of the back eases and amplitude of the elastic ones when none is given.
    static constexpr float DefaultOvershoot = 1.70158f;

    // Eased progress for the linear progress t in [0, 1]; 0 at t = 0 and 1 at t = 1 for every ease, with
    // overshoots in between for the elastic and back eases. `amplitude` is the overshoot of the back eases
    // and the amplitude of the elastic ones; `period` the elastic period as a fraction of the duration
    // (0: 0.3, or 0.45 for in-out). Default and Custom evaluate as Linear here: the tween resolves them.
    static float Evaluate(Ease ease, float t, float amplitude = DefaultOvershoot, float period = 0);
};

} // namespace engine
