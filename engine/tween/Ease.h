#pragma once
// Easing curves of tweens. `Default` stands for the tween engine's default ease (TweenEngine::DefaultEase,
// out-quad unless changed); `Custom` means the tween evaluates its own AnimationCurve.

namespace engine {

enum class Ease {
    Default,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    Custom,
};

} // namespace engine
