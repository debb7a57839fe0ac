#pragma once
// Processor (named in componentProcessors): the character controller of the bound object.
// An object without one is reported and gets no component.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddCharacterControllerComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddCharacterControllerComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
