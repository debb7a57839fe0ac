#pragma once
// Processor (named in componentProcessors): marks a place where the opponent is placed.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddEnemySpawnPointComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
