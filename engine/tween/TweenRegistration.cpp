/*
 * Describes the authored tween component to the type registry: the text names of its enum values,
 * then its fields with the members that store them. These names are the vocabulary of authored
 * data, so renaming one here breaks the data that uses it, while renaming the C++ member alone
 * does not. A value or field added to the C++ types has to be entered here as well before data can
 * name it.
 */
#include "engine/tween/TweenRegistration.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {

void RegisterTweenTypes(TypeRegistry& r) {
    // Custom is not a formula: it makes TweenAnimation::Make hand `easeCurve` to the tween. The
    // other names, Default included, are passed to SetEase as they are.
    r.Enum<Ease>("Ease", {{"Default", Ease::Default},       {"Linear", Ease::Linear},
                          {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
                          {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
                          {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
                          {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
                          {"InOutCubic", Ease::InOutCubic}, {"InQuint", Ease::InQuint},
                          {"OutQuint", Ease::OutQuint},     {"InOutQuint", Ease::InOutQuint},
                          {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
                          {"InOutExpo", Ease::InOutExpo},   {"InElastic", Ease::InElastic},
                          {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
                          {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
                          {"InOutBack", Ease::InOutBack},   {"Custom", Ease::Custom}});
    // The loop type matters once a tween plays more than one loop; with the default `loops` of 1
    // there is nothing to repeat.
    r.Enum<LoopType>(
        "LoopType",
        {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
    // Read by the Rotate and LocalRotate animations; the other types ignore it.
    r.Enum<RotateMode>("RotateMode",
                       {{"Fast", RotateMode::Fast}, {"FastBeyond360", RotateMode::FastBeyond360}});
    // Each name is paired with its value, so the order of this table is free. The order of the
    // enum itself is not, since TweenAnimation::Make compares against PunchPosition to tell
    // vibrations from value tweens.
    r.Enum<TweenAnimationType>("TweenAnimationType", {{"Move", TweenAnimationType::Move},
                                                      {"LocalMove", TweenAnimationType::LocalMove},
                                                      {"Scale", TweenAnimationType::Scale},
                                                      {"Rotate", TweenAnimationType::Rotate},
                                                      {"LocalRotate", TweenAnimationType::LocalRotate},
                                                      {"AnchorPos", TweenAnimationType::AnchorPos},
                                                      {"Fade", TweenAnimationType::Fade},
                                                      {"Color", TweenAnimationType::Color},
                                                      {"FillAmount", TweenAnimationType::FillAmount},
                                                      {"PunchPosition", TweenAnimationType::PunchPosition},
                                                      {"PunchScale", TweenAnimationType::PunchScale},
                                                      {"PunchRotation", TweenAnimationType::PunchRotation},
                                                      {"ShakePosition", TweenAnimationType::ShakePosition},
                                                      {"ShakeScale", TweenAnimationType::ShakeScale},
                                                      {"ShakeRotation", TweenAnimationType::ShakeRotation}});
    // Min applies to the field named just before it, so a new field must not be put between the
    // two. Duration and delay are times and have 0 as their lower bound, which still permits a
    // zero length. `loops` carries no such bound because -1 is a valid setting that repeats
    // forever. Which of endValue, endFloat and endColor is used depends on animationType: Fade,
    // for example, reads endFloat and ignores the other two.
    r.Component<TweenAnimation>("TweenAnimation")
        .Field("id", &TweenAnimation::id)
        .Field("animationType", &TweenAnimation::animationType)
        .Field("target", &TweenAnimation::target)
        .Field("endValue", &TweenAnimation::endValue)
        .Field("endFloat", &TweenAnimation::endFloat)
        .Field("endColor", &TweenAnimation::endColor)
        .Field("duration", &TweenAnimation::duration)
        .Min(0)
        .Field("delay", &TweenAnimation::delay)
        .Min(0)
        .Field("ease", &TweenAnimation::ease)
        .Field("easeCurve", &TweenAnimation::easeCurve)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("isRelative", &TweenAnimation::isRelative)
        .Field("isFrom", &TweenAnimation::isFrom)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("autoKill", &TweenAnimation::autoKill)
        .Field("ignoreTimeScale", &TweenAnimation::ignoreTimeScale)
        .Field("rotateMode", &TweenAnimation::rotateMode)
        .Field("vibrato", &TweenAnimation::vibrato)
        .Field("elasticity", &TweenAnimation::elasticity)
        .Field("randomness", &TweenAnimation::randomness)
        .Field("fadeOut", &TweenAnimation::fadeOut);
}

} // namespace engine
