#pragma once
// Processor (named in componentProcessors): the navigation agent of the bound object (NavAgent),
// taken away again when the binding ends. An object without one is reported and gets no component.

#include <string_view>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddNavAgentComponent final : public ISceneObjectEntity {
public:
    static constexpr std::string_view Name{"AddNavAgentComponent"};
    std::string_view ProcessorName() const override { return Name; }
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& binding) override;
};

} // namespace Velmora
