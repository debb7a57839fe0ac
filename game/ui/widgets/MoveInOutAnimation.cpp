/*
 * Drives the object's TweenAnimation, looked up once in Awake, by direct calls or named messages.
 * Without an animation MoveIn still shows the object, while MoveOut does nothing.
 */
#include "game/ui/widgets/MoveInOutAnimation.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void MoveInOutAnimation::Awake() {
    _animation = GetSceneObject().GetComponent<engine::TweenAnimation>();
    if (!_animation) UiProblems::Report(GetSceneObject(), "MoveInOutAnimation", "_animation", "no TweenAnimation on the object");
    GetSceneObject().SetActive(false);
}

void MoveInOutAnimation::MoveIn() {
    GetSceneObject().SetActive(true);
    // A component that has no tween is skipped like a missing component.
    if (_animation && _animation->GetTween()) _animation->GetTween()->Restart();
}

void MoveInOutAnimation::MoveOut() {
    if (_animation && _animation->GetTween()) _animation->GetTween()->PlayBackwards();
}

// Any other message name is ignored.
void MoveInOutAnimation::OnMessage(std::string_view method) {
    if (method == "MoveIn") MoveIn();
    else if (method == "MoveOut") MoveOut();
}

} // namespace Velmora
