#pragma once
// An authored tween on a scene object, e.g.
//   {"type": "TweenAnimation", "id": "ShopOpen", "animationType": "LocalMove", "endValue": [0, -200, 0],
//    "isRelative": true, "duration": 0.3, "ease": "OutBack", "autoPlay": false, "autoKill": false}
// It makes its tween when the object wakes (an isFrom tween jumps to its start value then) and plays it
// when the behaviour starts if `autoPlay`; otherwise the tween waits, paused, for Play / Restart. The tween
// carries `id`, so TweenEngine::RestartById / PlayById / PlayBackwardsById find it together with the other
// tweens of that id (windows restart theirs on opening). It animates `target` (its own object when unset):
//   Move, LocalMove, Scale, Rotate, LocalRotate   the transform (`endValue`; rotations as Euler degrees)
//   AnchorPos                                     the RectTransform's anchored position (`endValue` x, y)
//   Fade                                          a CanvasGroup's opacity, else a graphic's alpha
//   (`endFloat`) Color                                         a graphic's colour (`endColor`) FillAmount an
//   Image's fill (`endFloat`) PunchPosition, PunchScale, PunchRotation      a punch by `endValue` (vibrato,
//   elasticity) ShakePosition, ShakeScale, ShakeRotation      a shake of strength `endValue` (vibrato,
//   randomness, fadeOut)
// Keep `autoKill` off for a tween that is replayed: a killed tween is gone. The messages "Play", "Pause",
// "Restart", "PlayForward", "PlayBackwards", "Rewind" and "Complete" (authored button bindings) control it.
// A target without the needed component is logged as an error and no tween is made.

#include <string>

#include "engine/data/AnimationCurve.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class SceneObject;

enum class TweenAnimationType {
    Move,
    LocalMove,
    Scale,
    Rotate,
    LocalRotate,
    AnchorPos,
    Fade,
    Color,
    FillAmount,
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeScale,
    ShakeRotation,
};

class TweenAnimation final : public Behaviour {
public:
    // Authored.
    std::string id;
    TweenAnimationType animationType = TweenAnimationType::LocalMove;
    SceneObject* target = nullptr;
    Vector3 endValue{0};
    float endFloat = 0;
    Color endColor = Color::White();
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    AnimationCurve easeCurve; // used when `ease` is Custom
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isFrom = false;
    bool autoPlay = true;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    RotateMode rotateMode = RotateMode::Fast;
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool fadeOut = true;

    // The tween (null before the object woke, after a bad set-up, or once killed and not remade).
    const TweenPtr& GetTween() const { return _tween; }
    // Kills the current tween and makes a new one from the fields (paused unless `play`).
    void Recreate(bool play = false);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnMessage(std::string_view method) override;

private:
    TweenPtr Make();

    TweenPtr _tween;
};

} // namespace engine
