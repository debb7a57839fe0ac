/*
 * Builds one tween from the component's fields and ties its life to that of the behaviour. Waking
 * makes the tween and holds it paused, starting releases it if autoplay is on, and destruction
 * kills it. Between those points, text messages are passed on to the tween as control calls. The
 * fields are read at the moment the tween is built, so later changes to them take effect through a
 * rebuild.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A new tween counts as playing from birth and is already registered with the engine, so without
// the Pause the next engine update could move it before Start has run, or although autoPlay is
// off.
void TweenAnimation::Awake() {
    _tween = Make();
    if (_tween) _tween->Pause();
}

void TweenAnimation::Start() {
    if (autoPlay && _tween) _tween->Play();
}

// The engine holds its own pointer to the tween, so dropping ours would not stop it; the Kill
// does. It leaves the value where it is, because `complete` defaults to false.
void TweenAnimation::OnDestroy() {
    if (_tween) _tween->Kill();
    _tween.reset();
}

// The old tween is killed before the new one is made, so the two do not both write the same
// property.
void TweenAnimation::Recreate(bool play) {
    if (_tween) _tween->Kill();
    _tween = Make();
    if (_tween && !play) _tween->Pause();
}

// Unknown messages are ignored. After an auto-kill `_tween` is still set, and the calls below then
// do nothing.
void TweenAnimation::OnMessage(std::string_view method) {
    if (!_tween) return;
    if (method == "Play")
        _tween->Play();
    else if (method == "Pause")
        _tween->Pause();
    else if (method == "Restart")
        _tween->Restart();
    else if (method == "PlayForward")
        _tween->PlayForward();
    else if (method == "PlayBackwards")
        _tween->PlayBackwards();
    else if (method == "Rewind")
        _tween->Rewind();
    else if (method == "Complete")
        _tween->Complete();
}

namespace {

// Returns null after logging; Make then leaves its tween empty and returns null itself.
template <typename C> C* Need(SceneObject& o, const char* what, const char* type) {
    C* c = o.GetComponent<C>();
    if (!c) Log::Error("tween animation on '{}': {} needs {} on '{}'", o.Name(), what, type, o.Name());
    return c;
}

} // namespace

TweenPtr TweenAnimation::Make() {
    SceneObject& o = target ? *target : GetSceneObject();
    Transform& t = o.GetTransform();
    TweenPtr tween;
    switch (animationType) {
    case TweenAnimationType::Move:
        tween = tweens::Move(t, endValue, duration);
        break;
    case TweenAnimationType::LocalMove:
        tween = tweens::LocalMove(t, endValue, duration);
        break;
    case TweenAnimationType::Scale:
        tween = tweens::Scale(t, endValue, duration);
        break;
    case TweenAnimationType::Rotate:
        tween = tweens::RotateEuler(t, endValue, duration, rotateMode);
        break;
    case TweenAnimationType::LocalRotate:
        tween = tweens::LocalRotateEuler(t, endValue, duration, rotateMode);
        break;
    case TweenAnimationType::AnchorPos:
        if (auto* rect = Need<RectTransform>(o, "AnchorPos", "a RectTransform"))
            tween = tweens::AnchorPos(*rect, {endValue.x, endValue.y}, duration);
        break;
    // The CanvasGroup is looked up without Need, since its absence is no error while a graphic can
    // take its place. The error is logged when both are missing.
    case TweenAnimationType::Fade:
        if (auto* group = o.GetComponent<CanvasGroup>())
            tween = tweens::Fade(*group, endFloat, duration);
        else if (auto* graphic = Need<Graphic>(o, "Fade", "a CanvasGroup or a graphic"))
            tween = tweens::Fade(*graphic, endFloat, duration);
        break;
    case TweenAnimationType::Color:
        if (auto* graphic = Need<Graphic>(o, "Color", "a graphic"))
            tween = tweens::ColorTo(*graphic, endColor, duration);
        break;
    case TweenAnimationType::FillAmount:
        if (auto* image = Need<Image>(o, "FillAmount", "an Image"))
            tween = tweens::FillAmount(*image, endFloat, duration);
        break;
    case TweenAnimationType::PunchPosition:
        tween = tweens::PunchPosition(t, endValue, duration, vibrato, elasticity);
        break;
    case TweenAnimationType::PunchScale:
        tween = tweens::PunchScale(t, endValue, duration, vibrato, elasticity);
        break;
    case TweenAnimationType::PunchRotation:
        tween = tweens::PunchRotation(t, endValue, duration, vibrato, elasticity);
        break;
    // Shakes take the duration before the strength, the reverse of the punches above.
    case TweenAnimationType::ShakePosition:
        tween = tweens::ShakePosition(t, duration, endValue, vibrato, randomness, fadeOut);
        break;
    case TweenAnimationType::ShakeScale:
        tween = tweens::ShakeScale(t, duration, endValue, vibrato, randomness, fadeOut);
        break;
    case TweenAnimationType::ShakeRotation:
        tween = tweens::ShakeRotation(t, duration, endValue, vibrato, randomness, fadeOut);
        break;
    }
    if (!tween) return nullptr;
    // Relies on the order of the enum: PunchPosition (9) up to ShakeRotation (14) count as
    // vibrations and keep their own easing, while FillAmount (8) still gets the authored one. A
    // new value tween must therefore be declared before PunchPosition.
    bool vibration = animationType >= TweenAnimationType::PunchPosition;
    if (!vibration) {
        if (ease == Ease::Custom)
            tween->SetEase(easeCurve);
        else
            tween->SetEase(ease);
    }
    tween->SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetRelative(isRelative)
        .SetAutoKill(autoKill)
        .SetUpdate(ignoreTimeScale ? UpdateType::Unscaled : UpdateType::Scaled)
        .SetId(id);
    // Comes after SetRelative because From applies the end value at once, and the relative flag
    // decides whether that value is an offset.
    if (isFrom) tween->From();
    return tween;
}

} // namespace engine
