#pragma once
// Balls changing owner between characters: tackles, knockout hits and (when switched on) captures.

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

class TakeoverSystem final : public InjectableFeature {
public:
    explicit TakeoverSystem(Contexts& contexts);
};

} // namespace Velmora
