#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// Haptics: the level's end pulse, and the stored switch at start-up.
class HapticFeedbackVariableStepSystem final : public InjectableFeature {
public:
    explicit HapticFeedbackVariableStepSystem(Contexts& contexts);
};

} // namespace Velmora
