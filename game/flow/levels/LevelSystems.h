#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// Level requests become loads; the running load is tracked; the reached level is reset and stored.
class LevelSystems final : public InjectableFeature {
public:
    explicit LevelSystems(Contexts& contexts);
};

} // namespace Velmora
