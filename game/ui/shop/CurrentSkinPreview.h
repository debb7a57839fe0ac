#pragma once
// The worn skin's model in the shop window, hung under `pivot` (on the "UI" layer, from the object
// pool): shown while the window is open, swapped whenever the worn skin changes, turning slowly about
// its vertical axis (`turnSpeed` degrees a second of real time). While held (a draw's lottery runs) it
// keeps the model it shows, so the skin worn at the tap does not give the lottery's result away; the
// release shows the worn skin again.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/meta/skins/SkinService.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace Velmora {

class Skin;
class Window;

class CurrentSkinPreview final : public engine::Behaviour,
                                 public engine::di::Injectable<CurrentSkinPreview>,
                                 public IAnyCurrentSkinListener {
public:
    // Authored.
    engine::SceneObject* pivot = nullptr;
    float turnSpeed = 40;

    void Init(Contexts& contexts, IObjectPoolService& objectPoolService, SkinService& skinService);
    void OnAnyCurrentSkin(MetaEntity* entity, const Skin* value) override;
    // The model shown now, or null.
    engine::SceneObject* Shown() const;
    void Hold(bool held);
    bool IsHeld() const { return _held; }

protected:
    void Awake() override;
    void Update() override;
    void OnDetached() override;

private:
    void OnWindowOpened(Window* window);
    void OnWindowClosed(Window* window);
    void Show(const Skin& skin);

    IObjectPoolService* _objectPoolService = nullptr;
    SkinService* _skinService = nullptr;
    engine::Transform* _transform = nullptr;
    int _uiLayer = 0;
    bool _held = false;
    engine::WeakRef<Window> _window;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
