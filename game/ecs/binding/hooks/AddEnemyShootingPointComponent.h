#pragma once
// Processor (named in componentProcessors): a place from which the opponent shoots, free at first.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddEnemyShootingPointComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
