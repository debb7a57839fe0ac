#pragma once
// A punch or a shake of a Vector3 value (position, scale or Euler angles) through a getter/setter pair.
// Both swing around the start value and end exactly on it.
//
// Punch: out to start + punch, back past the start by `elasticity` (0..1) of the swing, and so on with
// decreasing swings; `vibrato` is the number of swings per second (at least two swings in all).
// Shake: `vibrato` random offsets per second of up to `strength` on each axis, each turned away from the
// opposite of the previous one by up to `randomness` degrees; with `fadeOut` the offsets shrink towards
// the end. The offsets are drawn from the engine's seeded random generator when the tween starts.
// The default ease is linear (the swings are smoothed in themselves).

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class VibrationTweener final : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    struct PunchSettings {
        Vector3 punch{0};
        int vibrato = 10;
        float elasticity = 1;
    };
    struct ShakeSettings {
        Vector3 strength{1};
        int vibrato = 10;
        float randomness = 90;
        bool fadeOut = true;
    };

    // Made by TweenEngine::Punch and TweenEngine::Shake.
    VibrationTweener(TweenEngine& owner, Getter get, Setter set, float duration, PunchSettings punch);
    VibrationTweener(TweenEngine& owner, Getter get, Setter set, float duration, ShakeSettings shake);

    const Vector3& StartValue() const { return _start; }
    // The offsets from the start the value swings through, the first and last being zero.
    const std::vector<Vector3>& Waypoints() const { return _points; }

protected:
    void Startup() override;
    void Evaluate(float localTime, int loop, bool jump, bool callbacks) override;

private:
    int SwingCount() const;
    void BuildPunch();
    void BuildShake();

    Getter _get;
    Setter _set;
    bool _isShake;
    PunchSettings _punch;
    ShakeSettings _shake;
    Vector3 _start{0};
    std::vector<Vector3> _points;
};

} // namespace engine
