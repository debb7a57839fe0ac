#pragma once
// A curve of keyframes with Hermite interpolation between them (tangents as slopes).
// Outside the keys the curve holds the first/last value.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    void AddKey(Keyframe key);
    int Length() const { return static_cast<int>(_keys.size()); }

private:
    std::vector<Keyframe> _keys; // sorted by time
};

} // namespace engine
