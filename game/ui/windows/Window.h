#pragma once
// A screen: shown and hidden by the group opacity on its object (open exactly while the opacity is
// above 0), announcing both through Opened and Closed. Nested windows get their per-frame calls from
// the nearest window above them, so they update only while it is open; top windows from the update
// dispatcher.
//
// Open sets the group visible, interactable and touch-blocking (and the hit tester on the object, if
// any, enabled) and raises Opened, also when the window was open already. Close does nothing on a
// closed window; otherwise it hides the group and raises Closed. Each open and close is told to the
// interface's watcher (UiEvents). Init is the injection method; a window without a group gets one (and an error naming
// the object) so the screen still works.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/shared/loop/IUpdateable.h"
#include "game/shared/loop/UpdateManager.h"
#include "game/common/events/BetterEvent.h"

namespace engine {
class CanvasGroup;
class GraphicRaycaster;
} // namespace engine

namespace Velmora {


class Window final : public engine::Behaviour, public engine::di::Injectable<Window>, public IUpdateable {
public:
    void Init(UpdateManager* updateManager);
    // For windows made outside a scene context (tests, code): the same without a dispatcher.
    void Init() { Init(nullptr); }

    void Open();
    void Close();
    void SetActive(bool active);
    bool IsActive() const;
    bool IsInitialized() const { return _initialized; }

    BetterEvent<Window*>& Opened();
    BetterEvent<Window*>& Closed();

    void Subscribe(IUpdateable& listener);
    void Unsubscribe(IUpdateable& listener);
    void UpdateCallback() override;

    // The window at or above `object` (the nearest one), or null.
    static Window* Find(engine::SceneObject& object);
    // The nearest window strictly above `object`, or null.
    static Window* FindAbove(engine::SceneObject& object);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::CanvasGroup* Group();

    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::GraphicRaycaster* _raycaster = nullptr;
    std::unique_ptr<std::vector<IUpdateable*>> _updateListeners;
    std::unique_ptr<BetterEvent<Window*>> _openedEvent, _closedEvent;
    engine::WeakRef<UpdateManager> _updateManager;
    engine::WeakRef<Window> _parentWindow;
    bool _initialized = false;
};

} // namespace Velmora
