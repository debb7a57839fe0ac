#include "game/ecs/binding/hooks/AddObstacleComponent.h"

#include "ecsgen/Entities.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void AddObstacleComponent::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    // Without its body the bumper still runs its cycles and pushes; only the body's shake is lost.
    if (!obstacleBody) {
        const engine::SceneObject& self = binding.GetSceneObject();
        const engine::Scene* scene = self.GetScene();
        engine::Log::Error("{}: '{}': AddObstacleComponent.obstacleBody: missing (the bumper's moving body)",
                           scene ? scene->Name() : std::string("(no scene)"), self.Name());
    }
    binding.Entity()->AddObstacle(obstacleBody, obstacleType, true, false, verticalIndicator);
}

} // namespace Velmora
