#pragma once
// Processor (named in componentProcessors): marks an entity that pulls collectibles towards itself.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddCollectibleMagnetComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddCollectibleMagnetComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
