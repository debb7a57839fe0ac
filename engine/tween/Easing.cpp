/*
 * Maps linear progress to eased progress with closed formulas, keeping no state between calls.
 * Evaluate settles both ends first and then picks the curve. The in-out forms of the power,
 * elastic and back eases squeeze an in curve into the first half and an out curve, or the mirrored
 * in curve, into the second, each scaled by 0.5 so that they meet at 0.5.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace engine {

namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float HalfPi = Pi / 2;
constexpr float TwoPi = Pi * 2;

float OutElastic(float t, float amplitude, float period) {
    // The decaying term is still 2^-10 at t = 1, so the exact ends are returned here instead of
    // computed.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float p = period > 0 ? period : 0.3f;
    float a = amplitude;
    float s;
    // The shift s makes the sine equal -1/a at t = 0, so the curve starts at 0. That needs asin(1
    // / a), which has no value for a below 1; such amplitudes are raised to 1, where the shift is
    // a quarter period.
    if (a < 1) {
        a = 1;
        s = p / 4;
    } else {
        s = p / TwoPi * std::asin(1 / a);
    }
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * TwoPi / p) + 1;
}

float InElastic(float t, float amplitude, float period) {
    return 1 - OutElastic(1 - t, amplitude, period);
}

float InOutElastic(float t, float amplitude, float period) {
    // The in-out default must be chosen here: passing 0 on would make OutElastic use its own 0.3.
    float p = period > 0 ? period : 0.45f;
    if (t < 0.5f) return 0.5f * InElastic(t * 2, amplitude, p);
    return 0.5f + 0.5f * OutElastic(t * 2 - 1, amplitude, p);
}

float InBack(float t, float s) {
    return t * t * ((s + 1) * t - s);
}
float OutBack(float t, float s) {
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
float InOutBack(float t, float s) {
    // Halving the curve also halves its overshoot, so s is enlarged first: 1.70158 becomes about
    // 2.595, and t = 0.25 gives about -0.1.
    if (t < 0.5f) return 0.5f * InBack(t * 2, s * 1.525f);
    return 0.5f + 0.5f * OutBack(t * 2 - 1, s * 1.525f);
}

float InPow(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float OutPow(float t, int n) {
    return 1 - std::pow(1 - t, static_cast<float>(n));
}
float InOutPow(float t, int n) {
    if (t < 0.5f) return 0.5f * InPow(t * 2, n);
    // The in curve mirrored around the middle: t = 0.75 with n = 2 gives 1 - 0.5 * 0.25 = 0.875.
    return 1 - 0.5f * InPow((1 - t) * 2, n);
}

} // namespace

float Easing::Evaluate(Ease ease, float t, float amplitude, float period) {
    // Needed for the exponential eases too, whose formulas miss the ends by about 0.001 (InExpo at
    // 0 is 2^-10).
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Default:
    case Ease::Custom:
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Pi * t) - 1);
    case Ease::InQuad:
        return InPow(t, 2);
    case Ease::OutQuad:
        return OutPow(t, 2);
    case Ease::InOutQuad:
        return InOutPow(t, 2);
    case Ease::InCubic:
        return InPow(t, 3);
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InExpo:
        return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
        return 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::InElastic:
        return InElastic(t, amplitude, period);
    case Ease::OutElastic:
        return OutElastic(t, amplitude, period);
    case Ease::InOutElastic:
        return InOutElastic(t, amplitude, period);
    case Ease::InBack:
        return InBack(t, amplitude);
    case Ease::OutBack:
        return OutBack(t, amplitude);
    case Ease::InOutBack:
        return InOutBack(t, amplitude);
    }
    return t;
}

} // namespace engine
