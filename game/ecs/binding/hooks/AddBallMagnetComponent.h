#pragma once
// Processor (named in componentProcessors): marks the basket's magnet point, towards which shots are steered.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddBallMagnetComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddBallMagnetComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
