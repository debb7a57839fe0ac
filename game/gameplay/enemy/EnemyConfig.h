#pragma once
// The opponent's templates and tuning (configuration asset): the character the field spawns and
// respawns, the effect played where it appears, and how fast it runs. The control configuration
// binds one; a field may name its own (FieldConfig.enemyConfig: the easy, normal and hard opponents).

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
    float speed = 0;        // the navigation agent's top speed in units per second; 0 keeps the template's
    float acceleration = 0; // its acceleration; 0 keeps the template's
};

} // namespace Velmora
