/*
 * Moves a Vector3 through a list of offsets around its start value. Startup reads the start and
 * builds the list, as a punch or a shake, with a zero offset at both ends; Evaluate then turns the
 * eased time into a position between two neighbouring offsets. The path is therefore fixed once
 * the tween has started, and later changes to the value by other code are overwritten.
 */
#include "engine/tween/VibrationTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

VibrationTweener::VibrationTweener(TweenEngine& owner, Getter get, Setter set, float duration,
                                   PunchSettings punch)
    : Tween(owner, duration), _get(std::move(get)), _set(std::move(set)), _isShake(false), _punch(punch) {
    SetEase(Ease::Linear);
}

VibrationTweener::VibrationTweener(TweenEngine& owner, Getter get, Setter set, float duration,
                                   ShakeSettings shake)
    : Tween(owner, duration), _get(std::move(get)), _set(std::move(set)), _isShake(true), _shake(shake) {
    SetEase(Ease::Linear);
}

// Swings per second times seconds, rounded: 10 over 0.25 s is 2.5 and gives 3, while 10 over 0.1 s
// gives 1 and is raised to 2. The minimum also keeps the divisions by the swing count valid.
int VibrationTweener::SwingCount() const {
    int vibrato = _isShake ? _shake.vibrato : _punch.vibrato;
    int swings = static_cast<int>(std::lround(static_cast<float>(vibrato) * Duration(false)));
    return std::max(2, swings);
}

void VibrationTweener::Startup() {
    _start = _get();
    _points.clear();
    _points.push_back(Vector3(0));
    if (_isShake)
        BuildShake();
    else
        BuildPunch();
    _points.push_back(Vector3(0));
}

// Even swings go to the full amplitude, odd ones to the other side scaled by elasticity. Four
// swings at elasticity 0.5 give the factors 1, -0.375, 0.5 and -0.125; at elasticity 0 the odd
// points are the start itself.
void VibrationTweener::BuildPunch() {
    const int swings = SwingCount();
    const float elasticity = std::clamp(_punch.elasticity, 0.0f, 1.0f);
    for (int i = 0; i < swings; ++i) {
        float amplitude = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        float side = (i & 1) ? -elasticity : 1.0f;
        _points.push_back(_punch.punch * (amplitude * side));
    }
}

void VibrationTweener::BuildShake() {
    const int swings = SwingCount();
    Random& random = Owner().GetEngine().GetRandom();
    Vector3 direction = random.OnUnitSphere();
    for (int i = 0; i < swings; ++i) {
        if (i > 0) {
            // Swing back across the start, turned by a random angle about a random perpendicular axis.
            Vector3 axis = math::Normalize(math::Cross(direction, random.OnUnitSphere()));
            // Parallel vectors have no usable cross product, so fixed axes step in: first Up, then
            // Right for a vertical direction.
            if (math::SqrMagnitude(axis) < 0.5f) axis = math::Normalize(math::Cross(direction, math::Up));
            if (math::SqrMagnitude(axis) < 0.5f) axis = math::Right;
            float angle = random.Range(-_shake.randomness, _shake.randomness);
            direction = math::Rotate(math::AngleAxis(angle, axis), -direction);
        }
        float amplitude = _shake.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
        _points.push_back(math::Scale(direction * amplitude, _shake.strength));
    }
}

void VibrationTweener::Evaluate(float localTime, int, bool, bool) {
    if (_points.size() < 2) return;
    float d = Duration(false);
    float t = d > 0 ? localTime / d : (localTime > 0 ? 1.0f : 0.0f);
    // Four points make three segments, so an eased time of 0.5 gives u = 1.5: halfway along
    // segment 1. The clamp cuts off overshooting eases, which would index outside the list.
    float u = std::clamp(EaseValue(t), 0.0f, 1.0f) * static_cast<float>(_points.size() - 1);
    // At the very end u equals the last index; holding i one below it makes f 1, which lands on
    // the final zero offset.
    std::size_t i = std::min(static_cast<std::size_t>(u), _points.size() - 2);
    float f = u - static_cast<float>(i);
    // Smooth in and out of every turning point.
    float s = 0.5f - 0.5f * std::cos(f * math::Pi);
    _set(_start + _points[i] + (_points[i + 1] - _points[i]) * s);
}

} // namespace engine
