#pragma once
// Banked plus round keys as lit slots (each counts 0 while it does not exist), like KeyIndicator.

#include <vector>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class SceneObject;
}

namespace Velmora {

class KeyRoundIndicator final : public engine::Behaviour,
                                public engine::di::Injectable<KeyRoundIndicator>,
                                public IAnyRoundResourcesListener {
public:
    std::vector<engine::SceneObject*> keysOn;
    std::vector<engine::SceneObject*> keysOff;

    void Init(Contexts& contexts);
    void OnAnyRoundResources(MetaEntity* entity, const std::map<ResourceType, std::int32_t>& values) override;

protected:
    void OnDestroy() override;

private:
    void Refresh();

    Contexts* _contexts = nullptr;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
