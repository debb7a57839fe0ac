#pragma once
// The capture gauge on a character: its radial image fills with the takeover progress of a ball the
// character holds, and empties when any takeover ends.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"

namespace engine {
class Image;
class SceneObject;
}

namespace Velmora {

class BallCaptureUIView final : public engine::Behaviour,
                                public ISceneObjectEntity,
                                public IAnyTakeoverBallListener,
                                public IAnyTakeoverBallRemovedListener {
public:
    engine::SceneObject* participant = nullptr;
    ecs::EntityRef<GameEntity> participantEntity;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnAnyTakeoverBall(GameEntity* entity, float takeoverProgress) override;
    void OnAnyTakeoverBallRemoved(GameEntity* entity) override;

private:
    engine::Image* _image = nullptr;
};

} // namespace Velmora
