#pragma once
// Processor (named in componentProcessors): marks an entity that pulls collectibles towards itself.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddCollectibleMagnetComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
