#pragma once
// Authoring behaviour on a bumper: adds Obstacle with its type, its moving body and its vertical
// indicator, ready to move and at rest.

#include <string_view>

#include "ecsgen/Types.h"
#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"

namespace engine {
class SceneObject;
}

namespace Velmora {

class AddObstacleComponent final : public engine::Behaviour, public ISceneObjectEntity {
public:
    // Authored.
    ObstacleType obstacleType{};
    engine::SceneObject* obstacleBody = nullptr;
    engine::SceneObject* verticalIndicator = nullptr;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
