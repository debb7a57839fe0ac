#pragma once
// Processor (named in componentProcessors): marks the basket's goal trigger.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddScoreDetectorComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
