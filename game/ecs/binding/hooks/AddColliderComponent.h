#pragma once
// Processor (named in componentProcessors): the main collider of the bound object (Collider, indexed by the
// collider). An object without one is reported and gets no component.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddColliderComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddColliderComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
