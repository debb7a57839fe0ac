#pragma once
// Processor (named in componentProcessors): the rigid body of the bound object, when it has one.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddRigidBodyComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddRigidBodyComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
