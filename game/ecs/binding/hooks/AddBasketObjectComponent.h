#pragma once
// Processor (named in componentProcessors): the basket's moving body, at rest.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddBasketObjectComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddBasketObjectComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
