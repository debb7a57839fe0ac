#pragma once
// Processor (named in componentProcessors): marks an entity that can be collected.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddCollectibleComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
