/*
 * A press restarts the tween from full size; a release plays it backwards from wherever it has got
 * to.
 */
#include "game/ui/widgets/ButtonTween.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Velmora {

void ButtonTween::Awake() {
    engine::Transform& shrinking = target ? *target : GetSceneObject().GetTransform();
    auto tween = engine::tweens::Scale(shrinking, scale, duration);
    // Without auto-kill the tween survives its end and can be replayed; Pause keeps it still until
    // the first press.
    tween->SetEase(engine::Ease::InOutSine).SetAutoKill(false);
    tween->Pause();
    _tween = tween;
}

void ButtonTween::OnPointerDown(engine::PointerEventData&) {
    if (_tween) _tween->Restart();
}

void ButtonTween::OnPointerUp(engine::PointerEventData&) {
    if (_tween) _tween->PlayBackwards();
}

void ButtonTween::OnDestroy() {
    if (_tween) _tween->Kill();
}

} // namespace Velmora
