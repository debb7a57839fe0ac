#pragma once
// Processor (named in componentProcessors): a place where balls respawn, free at first.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddBallSpawnPointComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
