#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// Level reports to the publisher SDK when gameplay starts and when the level ends.
class AnalyticsSystem final : public InjectableFeature {
public:
    explicit AnalyticsSystem(Contexts& contexts);
};

} // namespace Velmora
