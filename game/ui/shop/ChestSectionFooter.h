#pragma once
// The Chest page's footer: "collect three keys" (noKeys) with fewer than three banked keys, the
// chest-room button with three or more. Runs when the window opens, whenever it is enabled and when
// the bank changes (keys spent in the chest room, over the open shop).

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/resources/ResourceService.h"

namespace engine {
class SceneObject;
}

namespace Velmora {

class Window;

class ChestSectionFooter final : public engine::Behaviour,
                                 public engine::di::Injectable<ChestSectionFooter>,
                                 public IAnyStoredResourcesListener {
public:
    // Authored.
    engine::SceneObject* noKeys = nullptr;
    engine::SceneObject* chestRoomButton = nullptr;

    void Init(ResourceService& resourceService, Contexts& contexts);
    void Refresh();
    void OnAnyStoredResources(MetaEntity*, const std::map<ResourceType, std::int32_t>&) override { Refresh(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnWindowOpened(Window*) { Refresh(); }

    ResourceService* _resourceService = nullptr;
    engine::WeakRef<Window> _window;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
