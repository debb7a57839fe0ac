#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// Scores reset for each level, goals, and the custom shoot areas.
class ScoreSystem final : public InjectableFeature {
public:
    explicit ScoreSystem(Contexts& contexts);
};

} // namespace Velmora
