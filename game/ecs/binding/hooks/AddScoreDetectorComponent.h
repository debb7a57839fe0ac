#pragma once
// Processor (named in componentProcessors): marks the basket's goal trigger.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddScoreDetectorComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddScoreDetectorComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
