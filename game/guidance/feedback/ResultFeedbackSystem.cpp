#include "game/guidance/feedback/ResultFeedbackSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/core/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/shared/GameState.h"

namespace Velmora {

ResultFeedbackSystem::ResultFeedbackSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::GameResult().Added()) {}

void ResultFeedbackSystem::Execute(std::vector<MetaEntity*>& entities) {
    for (MetaEntity* entity : entities) {
        const GameResult result = entity->gameResult()->value;
        if (result == GameResult::Failure) _feedback->Sound(SoundId::Lose);
        if (result != GameResult::Success) continue;
        _feedback->Sound(SoundId::Win);
        if (engine::Camera* camera = engine::Camera::Main(*_engine)) {
            const engine::Transform& eye = camera->GetTransform();
            _feedback->Effect(_feedback->Config().confetti, eye.Position() + eye.Forward() * 6.0f + eye.Up() * 2.5f);
        }
    }
}

} // namespace Velmora
