#pragma once
// The opponent's templates (configuration asset): the character the field spawns and respawns, and
// the effect played where it appears.

#include <memory>

#include "engine/data/Asset.h"

namespace engine {
class Template;
}

namespace Velmora {

class EnemyConfig final : public engine::Asset {
public:
    std::shared_ptr<engine::Template> enemyPrefab;
    std::shared_ptr<engine::Template> spawnParticlesPrefab; // optional
};

} // namespace Velmora
