#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// What the player sees, hears and feels of the round's facts, once per rendered frame (before the
// facts are cleaned up).
class FeedbackVariableStepSystem final : public InjectableFeature {
public:
    explicit FeedbackVariableStepSystem(Contexts& contexts);
};

} // namespace Velmora
