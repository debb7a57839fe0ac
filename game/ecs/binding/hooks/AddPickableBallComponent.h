#pragma once
// Processor (named in componentProcessors): marks a ball that can be picked up from the field.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddPickableBallComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
