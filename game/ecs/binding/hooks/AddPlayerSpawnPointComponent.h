#pragma once
// Processor (named in componentProcessors): marks where the player's character reappears.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddPlayerSpawnPointComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
