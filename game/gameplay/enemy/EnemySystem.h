#pragma once
// The opponent's own feature in the fixed-step tree; its decisions run in the movement feature and
// its respawn in the spawning feature, so it has no members.

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

class EnemySystem final : public InjectableFeature {
public:
    explicit EnemySystem(Contexts&) {}
};

} // namespace Velmora
