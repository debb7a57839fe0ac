/*
 * Routes the back key through one press flag and one list of enabled behaviours, both shared by
 * all instances. OnEnable and OnDisable keep the list, Update writes the flag, and LateUpdate
 * consumes it and picks the receiver.
 */
#include "game/ui/windows/HardwareButton.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiEventSystem.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

bool HardwareButton::IsActive = true;
bool HardwareButton::s_pressed = false;
std::vector<HardwareButton*> HardwareButton::s_enabled;

void HardwareButton::Awake() {
    _window = Window::Find(GetSceneObject());
    _hasButton = GetSceneObject().GetComponent<engine::Button>() != nullptr;
    // A press noted but not yet routed is dropped when any instance wakes.
    s_pressed = false;
}

void HardwareButton::OnEnable() {
    if (std::find(s_enabled.begin(), s_enabled.end(), this) == s_enabled.end()) s_enabled.push_back(this);
}

void HardwareButton::OnDisable() {
    auto it = std::find(s_enabled.begin(), s_enabled.end(), this);
    if (it != s_enabled.end()) s_enabled.erase(it);
}

// The list holds plain pointers, so a destroyed behaviour must leave it; if it already has, the
// second removal finds nothing.
void HardwareButton::OnDestroy() { OnDisable(); }

void HardwareButton::Update() { s_pressed = IsActive && GetEngine().GetInput().KeyWentDown(engine::Key::Back); }

bool HardwareButton::CanReceive() const {
    if (!IsActiveAndEnabled()) return false;
    if (!_window) return true;
    // The window itself open, and nothing above it (an enclosing screen) hiding it.
    return _window->IsActive() && engine::CanvasGroup::Resolve(GetSceneObject()).alpha > 0;
}

void HardwareButton::LateUpdate() {
    if (!s_pressed) return;
    // Cleared before routing, so the other instances' LateUpdate calls in this frame find no
    // press.
    s_pressed = false;
    HardwareButton* target = nullptr;
    // The strict comparison keeps the first of equals: priorities 0, 100, 100 pick the second
    // entry.
    for (HardwareButton* candidate : s_enabled)
        if (candidate->CanReceive() && (!target || candidate->priority > target->priority)) target = candidate;
    // Called after the loop, because a click may enable or disable behaviours and so change the
    // list.
    if (target) target->Clicked();
}

void HardwareButton::Clicked() {
    if (_hasButton) engine::UiEventSystem::Of(GetEngine()).Submit(GetSceneObject());
}

} // namespace Velmora
