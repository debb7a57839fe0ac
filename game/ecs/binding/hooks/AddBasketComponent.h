#pragma once
// Processor (named in componentProcessors): marks the basket.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddBasketComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddBasketComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
