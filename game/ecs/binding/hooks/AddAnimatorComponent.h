#pragma once
// Processor (named in componentProcessors): the animator of the bound object (Animator).
// An object without one is reported and gets no component.

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddAnimatorComponent final : public ISceneObjectEntity {
public:
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
