/*
 * Flips the object's tween according to whether it is complete at the moment of the call; without
 * an animation or a tween Toggle does nothing.
 */
#include "game/ui/widgets/ToggleTween.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void ToggleTween::Awake() {
    _animation = GetSceneObject().GetComponent<engine::TweenAnimation>();
    if (!_animation) UiProblems::Report(GetSceneObject(), "ToggleTween", "_animation", "no TweenAnimation on the object");
}

void ToggleTween::Toggle() {
    if (!_animation || !_animation->GetTween()) return;
    const engine::TweenPtr& tween = _animation->GetTween();
    // A tween still on its way is not complete, so toggling it midway starts it over.
    if (tween->IsComplete()) tween->PlayBackwards();
    else tween->Restart();
}

void ToggleTween::OnMessage(std::string_view method) {
    if (method == "Toggle") Toggle();
}

} // namespace Velmora
