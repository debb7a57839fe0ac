#pragma once
// The Chest page's footer: "collect three keys" (noKeys) with fewer than three banked keys, the
// chest-room button with three or more. Runs when the window opens and whenever it is enabled.

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/resources/ResourceService.h"

namespace engine {
class SceneObject;
}

namespace Velmora {

class Window;

class ChestSectionFooter final : public engine::Behaviour, public engine::di::Injectable<ChestSectionFooter> {
public:
    // Authored.
    engine::SceneObject* noKeys = nullptr;
    engine::SceneObject* chestRoomButton = nullptr;

    void Init(ResourceService& resourceService) { _resourceService = &resourceService; }
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnWindowOpened(Window*) { Refresh(); }

    ResourceService* _resourceService = nullptr;
    engine::WeakRef<Window> _window;
};

} // namespace Velmora
