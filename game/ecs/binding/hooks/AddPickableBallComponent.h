#pragma once
// Processor (named in componentProcessors): marks a ball that can be picked up from the field.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddPickableBallComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddPickableBallComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
