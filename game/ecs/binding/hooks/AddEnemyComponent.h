#pragma once
// Processor (named in componentProcessors): the opponent, starting idle with no destination and no shooting
// point.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddEnemyComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
