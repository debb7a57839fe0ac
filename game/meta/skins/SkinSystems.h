#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// The worn skin: restored at start-up, stored at every change.
class SkinSystems final : public InjectableFeature {
public:
    explicit SkinSystems(Contexts& contexts);
};

} // namespace Velmora
