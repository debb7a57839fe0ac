#pragma once
// Processor (named in componentProcessors): a place where balls respawn, free at first.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddBallSpawnPointComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddBallSpawnPointComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
