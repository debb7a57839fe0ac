/*
 * Shows and hides one screen and passes per-frame calls down a tree of nested windows. Init hooks
 * the window into that tree, either to the nearest window above or to the dispatcher. From then on
 * each UpdateCallback runs down through the open windows and stops at a closed one, which cuts off
 * everything below it. Open and Close change the group first, then tell the watcher, then raise
 * the event, so handlers already see the new state.
 */
#include "game/ui/windows/Window.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/shared/loop/UpdateManager.h"
#include "game/ui/UiEvents.h"
#include "game/ui/UiProblems.h"
#include "game/ui/windows/CanvasGroupExtensions.h"

namespace Velmora {

void Window::Init(UpdateManager* updateManager) {
    // A second Init must not subscribe again, or the window would be updated twice a frame.
    if (_initialized) return;
    _initialized = true;
    Group();
    _raycaster = GetSceneObject().GetComponent<engine::GraphicRaycaster>();
    // A parent wins over the dispatcher: subscribed to both, a nested window would keep updating
    // while its parent is closed.
    if (Window* parent = FindAbove(GetSceneObject())) {
        _parentWindow = parent;
        parent->Subscribe(*this);
    } else if (updateManager) {
        _updateManager = updateManager;
        updateManager->Subscribe(*this);
    }
}

void Window::Awake() { Group(); }

engine::CanvasGroup* Window::Group() {
    if (_canvasGroup) return _canvasGroup;
    _canvasGroup = GetSceneObject().GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) {
        UiProblems::Report(GetSceneObject(), "Window", "_canvasGroup", "no CanvasGroup on the window's object; one was added");
        _canvasGroup = &GetSceneObject().AddComponent<engine::CanvasGroup>();
    }
    return _canvasGroup;
}

// Switches the visuals and raises no event; companions hear only Open and Close.
void Window::SetActive(bool active) {
    CanvasGroupExtensions::SetActive(*Group(), active);
    if (_raycaster) _raycaster->SetEnabled(active);
}

bool Window::IsActive() const {
    // Being const, this cannot go through Group(), which may add a component. Before the group is
    // cached it is looked up each time, and no group counts as closed.
    const engine::CanvasGroup* group = _canvasGroup ? _canvasGroup : GetSceneObject().GetComponent<engine::CanvasGroup>();
    return group && CanvasExtensions::IsVisible(*group);
}

void Window::Open() {
    SetActive(true);
    UiEvents::Of(GetEngine()).Window(GetSceneObject().Name(), true);
    if (_openedEvent) _openedEvent->Invoke(this);
}

void Window::Close() {
    if (!IsActive()) return;
    SetActive(false);
    UiEvents::Of(GetEngine()).Window(GetSceneObject().Name(), false);
    if (_closedEvent) _closedEvent->Invoke(this);
}

BetterEvent<Window*>& Window::Opened() {
    // Created on first request, so a window nobody listens to has no event and Open skips the
    // call.
    if (!_openedEvent) _openedEvent = std::make_unique<BetterEvent<Window*>>(10);
    return *_openedEvent;
}

BetterEvent<Window*>& Window::Closed() {
    if (!_closedEvent) _closedEvent = std::make_unique<BetterEvent<Window*>>(10);
    return *_closedEvent;
}

void Window::Subscribe(IUpdateable& listener) {
    if (!_updateListeners) _updateListeners = std::make_unique<std::vector<IUpdateable*>>();
    _updateListeners->push_back(&listener);
}

void Window::Unsubscribe(IUpdateable& listener) {
    if (!_updateListeners) return;
    auto it = std::find(_updateListeners->begin(), _updateListeners->end(), &listener);
    if (it != _updateListeners->end()) _updateListeners->erase(it);
}

void Window::UpdateCallback() {
    if (!IsActive() || !_updateListeners) return;
    // By index, re-reading the size: a listener may unsubscribe itself.
    for (std::size_t i = 0; i < _updateListeners->size(); ++i) (*_updateListeners)[i]->UpdateCallback();
}

Window* Window::Find(engine::SceneObject& object) { return object.GetComponentInParent<Window>(); }

Window* Window::FindAbove(engine::SceneObject& object) {
    engine::Transform* parent = object.GetTransform().Parent();
    return parent ? parent->GetSceneObject().GetComponentInParent<Window>() : nullptr;
}

void Window::OnDestroy() {
    // Init sets at most one of these two. Both are weak references, since the dispatcher or the
    // parent may be gone first.
    if (UpdateManager* updates = _updateManager.Get()) updates->UnSubscribe(*this);
    if (Window* parent = _parentWindow.Get()) parent->Unsubscribe(*this);
}

} // namespace Velmora
