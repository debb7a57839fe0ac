// The transform and engine shortcuts of Tweens.h.

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace engine::tweens {

namespace {

// Puts each transform tween in the tween engine that belongs to the engine of the transform's own
// scene object, so callers need not pass one.
TweenEngine& EngineOf(Transform& t) {
    return TweenEngine::Of(t.GetSceneObject().GetEngine());
}

// A getter/setter pair over a transform that ignores a destroyed object.
template <typename T, typename Get, typename Set>
std::shared_ptr<Tweener<T>> TransformTween(Transform& transform, Get get, Set set, const T& to,
                                           float duration) {
    // The lambdas must not capture the Transform reference, because the tween can outlive the
    // object. They keep a weak reference and look the object up on each call.
    SceneObject* object = &transform.GetSceneObject();
    WeakRef<SceneObject> ref(object);
    // `last` holds the latest value read, so the getter still has something plausible to return
    // once the object is gone; it is T{} if nothing was read before. Changing it inside the lambda
    // is what requires `mutable`.
    auto tween = EngineOf(transform).To<T>(
        [ref, get, last = T{}]() mutable {
            if (SceneObject* o = ref.Get()) last = get(o->GetTransform());
            return last;
        },
        [ref, set](const T& v) {
            // Once the object is gone the write is dropped.
            if (SceneObject* o = ref.Get()) set(o->GetTransform(), v);
        },
        to, duration);
    // Tween checks its target before it advances and ends silently when the target is gone, so the
    // guards in the lambdas only have to cover calls made in between.
    tween->SetTarget(object);
    return tween;
}

// Shared body of the Punch and Shake functions. `shake` chooses the kind, and with it the meaning
// of elasticityOrRandomness: randomness for a shake, elasticity for a punch. fadeOut reaches the
// shake alone. Unlike in TransformTween, the getter keeps no last value and returns a zero vector
// once the object is gone.
template <typename Get, typename Set>
VibrationTween Vibration(Transform& transform, Get get, Set set, bool shake, const Vector3& amount,
                         float duration, int vibrato, float elasticityOrRandomness, bool fadeOut) {
    SceneObject* object = &transform.GetSceneObject();
    WeakRef<SceneObject> ref(object);
    VibrationTweener::Getter getter = [ref, get]() {
        SceneObject* o = ref.Get();
        return o ? get(o->GetTransform()) : Vector3(0);
    };
    VibrationTweener::Setter setter = [ref, set](const Vector3& v) {
        if (SceneObject* o = ref.Get()) set(o->GetTransform(), v);
    };
    TweenEngine& engine = EngineOf(transform);
    auto tween =
        shake ? engine.Shake(getter, setter, amount, duration, vibrato, elasticityOrRandomness, fadeOut)
              : engine.Punch(getter, setter, amount, duration, vibrato, elasticityOrRandomness);
    tween->SetTarget(object);
    return tween;
}

// Rewrites the end as the start plus a difference per axis, so the result may leave the usual
// range of angles. If the difference from 350 to 10 is 20, the end becomes 370 and the tween runs
// on through 360 instead of back through 180. The axes are treated separately, so this is not the
// shortest turn in space.
Vector3 ShortestEuler(const Vector3& start, const Vector3& end) {
    return {start.x + math::DeltaAngle(start.x, end.x), start.y + math::DeltaAngle(start.y, end.y),
            start.z + math::DeltaAngle(start.z, end.z)};
}

// Accessor pairs in local space, named because the local tweens and the Punch and Shake functions
// share them. Accessors needed in one place are written inline there.
auto GetLocalPosition = [](Transform& t) { return t.LocalPosition(); };
auto SetLocalPosition = [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); };
auto GetLocalScale = [](Transform& t) { return t.LocalScale(); };
auto SetLocalScale = [](Transform& t, const Vector3& v) { t.SetLocalScale(v); };
auto GetLocalEuler = [](Transform& t) { return t.LocalEulerAngles(); };
auto SetLocalEuler = [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); };

} // namespace

// `to` is in the space of Position and SetPosition, not the local one that LocalMove works in.
Vector3Tween Move(Transform& transform, const Vector3& to, float duration) {
    return TransformTween<Vector3>(
        transform, [](Transform& t) { return t.Position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); }, to, duration);
}

Vector3Tween LocalMove(Transform& transform, const Vector3& to, float duration) {
    return TransformTween<Vector3>(transform, GetLocalPosition, SetLocalPosition, to, duration);
}

Vector3Tween Scale(Transform& transform, const Vector3& to, float duration) {
    return TransformTween<Vector3>(transform, GetLocalScale, SetLocalScale, to, duration);
}

Vector3Tween Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3(to), duration);
}

// A quaternion names an orientation and not a number of turns, so a full turn cannot be asked for
// here; RotateEuler takes angles and can express one.
RotationTween Rotate(Transform& transform, const Quaternion& to, float duration) {
    return TransformTween<Quaternion>(
        transform, [](Transform& t) { return t.Rotation(); },
        [](Transform& t, const Quaternion& q) { t.SetRotation(q); }, to, duration);
}

RotationTween LocalRotate(Transform& transform, const Quaternion& to, float duration) {
    return TransformTween<Quaternion>(
        transform, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); }, to, duration);
}

Vector3Tween RotateEuler(Transform& transform, const Vector3& to, float duration, RotateMode mode) {
    auto tween = TransformTween<Vector3>(
        transform, [](Transform& t) { return t.EulerAngles(); },
        [](Transform& t, const Vector3& v) { t.SetEulerAngles(v); }, to, duration);
    // The start angles are an input of ShortestEuler, so the tween gets the function instead of a
    // finished end. In another mode `to` stays as given, and 720 from 0 means two whole turns.
    if (mode == RotateMode::Fast) tween->SetEndAdjust(ShortestEuler);
    return tween;
}

Vector3Tween LocalRotateEuler(Transform& transform, const Vector3& to, float duration, RotateMode mode) {
    auto tween = TransformTween<Vector3>(transform, GetLocalEuler, SetLocalEuler, to, duration);
    // Same rule as in RotateEuler, applied to the local angles.
    if (mode == RotateMode::Fast) tween->SetEndAdjust(ShortestEuler);
    return tween;
}

VibrationTween PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato,
                             float elasticity) {
    // The first `false` selects a punch; the last one fills fadeOut, which a punch does not use.
    return Vibration(transform, GetLocalPosition, SetLocalPosition, false, punch, duration, vibrato,
                     elasticity, false);
}

VibrationTween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                          float elasticity) {
    return Vibration(transform, GetLocalScale, SetLocalScale, false, punch, duration, vibrato, elasticity,
                     false);
}

VibrationTween PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato,
                             float elasticity) {
    // The punch is in the units of LocalEulerAngles and is applied to those angles, not composed
    // as a rotation.
    return Vibration(transform, GetLocalEuler, SetLocalEuler, false, punch, duration, vibrato, elasticity,
                     false);
}

// Here the duration comes before the strength, the reverse of the Punch functions and of
// Vibration, so take care with the order when changing these calls.
VibrationTween ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato,
                             float randomness, bool fadeOut) {
    return Vibration(transform, GetLocalPosition, SetLocalPosition, true, strength, duration, vibrato,
                     randomness, fadeOut);
}

VibrationTween ShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato,
                          float randomness, bool fadeOut) {
    return Vibration(transform, GetLocalScale, SetLocalScale, true, strength, duration, vibrato, randomness,
                     fadeOut);
}

VibrationTween ShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato,
                             float randomness, bool fadeOut) {
    // `strength` gives a separate amount for each Euler angle, because the shake works on the
    // angle vector.
    return Vibration(transform, GetLocalEuler, SetLocalEuler, true, strength, duration, vibrato, randomness,
                     fadeOut);
}

// No target and no weak reference here: the lambdas hold a plain pointer, so the engine must still
// exist whenever the tween runs. SetTimeScale turns negative values into 0, which absorbs an ease
// that undershoots. At scale 0 the scaled DeltaTime is 0 as well, so a tween fed with it could not
// raise the scale again by itself.
FloatTween TimeScale(Engine& engine, float to, float duration) {
    Engine* e = &engine;
    return TweenEngine::Of(engine).To<float>([e] { return e->GetTime().TimeScale(); },
                                             [e](float v) { e->GetTime().SetTimeScale(v); }, to, duration);
}

} // namespace engine::tweens
