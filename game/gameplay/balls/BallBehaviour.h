#pragma once
// On every ball template. Each rendered frame in Gameplay, while bound and holding RigidBody:
//   - below height -2 a ball that is not in someone's hands is out of the map: OutOfMap, back to the pool;
//   - a flying ball shows its trail (the knockout trail for a knockout shot);
//   - a flying ball that moves down (within 70° of straight down in the x-y plane) faster than
//     1 unit/s and has sunk below the score detector's height − 0.5 lands: it is a pickable
//     collectible again and loses any score multiplier.
// It also remembers which object the pool hung it from, so that a ball taken out of a character's
// hands goes back there.

#include "ecs/EntityRef.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"
#include "ecsgen/Contexts.h"
#include "game/common/pooling/IObjectPoolService.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace Velmora {

class GameEntity;

class BallBehaviour final : public engine::Behaviour,
                            public ISceneObjectEntity,
                            public engine::di::Injectable<BallBehaviour> {
public:
    void Init(Contexts& contexts, IObjectPoolService& objectPoolService);
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& binding) override;

    // One frame of the rules above.
    void Tick();

    void RememberHome();
    engine::Transform* HomeParent() const;

protected:
    void Update() override { Tick(); }

private:
    Contexts* _contexts = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
    ecs::EntityRef<GameEntity> _entity;
    engine::WeakRef<engine::SceneObject> _home;
    bool _homeKnown = false;
};

} // namespace Velmora
