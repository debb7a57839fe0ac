#pragma once
// Ball templates and collider sizes (configuration asset). Radii in world units.

#include <memory>

#include "engine/data/Asset.h"

namespace engine {
class Template;
}

namespace Velmora {

class BallConfig final : public engine::Asset {
public:
    std::shared_ptr<engine::Template> ballStackPrefab;       // a carried ball
    std::shared_ptr<engine::Template> ballCollectiblePrefab; // a ball lying on the field
    float ballColliderRadiusInPlayerHands = 0.2f;
    float ballColliderRadiusInEnemyHands = 0.2f;
    float ballColliderRadiusOnCollectible = 0.25f;
    std::shared_ptr<engine::Template> spawnParticlesPrefab; // played where a new ball appears (optional)

    void OnLoaded() override;
};

} // namespace Velmora
