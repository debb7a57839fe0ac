#pragma once
// Banked keys as lit slots: keysOn[i] shows exactly when i < keys, keysOff[i] exactly when i >= keys.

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

class KeyIndicator final : public engine::Behaviour,
                           public engine::di::Injectable<KeyIndicator>,
                           public IAnyStoredResourcesListener {
public:
    std::vector<engine::SceneObject*> keysOn;
    std::vector<engine::SceneObject*> keysOff;

    void Init(Contexts& contexts);
    void OnAnyStoredResources(MetaEntity* entity, const std::map<ResourceType, std::int32_t>& values) override;

protected:
    void OnDestroy() override;

private:
    Contexts* _contexts = nullptr;
    ecs::EntityRef<MetaEntity> _listener;
};

// Lights the first `keys` slots of `on` and shows the rest of `off` (null slots are skipped).
void ShowKeySlots(const std::vector<engine::SceneObject*>& on, const std::vector<engine::SceneObject*>& off, int keys);

} // namespace Velmora
