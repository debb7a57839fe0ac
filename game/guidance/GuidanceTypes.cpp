/*
 * Describes the guidance components to the engine's type registry, each under a text name and,
 * where it has authored values, with a list of named fields tied to member pointers. The names are
 * plain string literals, so renaming a class or member in C++ does not change them, and data that
 * refers to a name depends on it staying the same.
 */
#include "game/guidance/GuidanceTypes.h"

#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/guidance/feedback/FeedbackInstaller.h"
#include "game/guidance/haptics/HapticFeedbackInstaller.h"
#include "game/guidance/haptics/ToggleHapticButton.h"
#include "game/guidance/sound/AudioFocus.h"
#include "game/guidance/sound/SettingToggleButton.h"
#include "game/guidance/sound/UiClickSounds.h"

namespace Velmora {

void RegisterGuidanceTypes(engine::TypeRegistry& r) {
    r.Component<HapticFeedbackInstaller>("HapticFeedbackInstaller");
    r.Component<ToggleHapticButton>("ToggleHapticButton")
        .Field("persistentName", &ToggleHapticButton::persistentName)
        .Field("onColor", &ToggleHapticButton::onColor)
        .Field("offColor", &ToggleHapticButton::offColor);

    // Each text is paired by hand with its enumerator, so a new FeedbackSetting value needs its
    // own pair here before it can be named.
    r.Enum<FeedbackSetting>("FeedbackSetting",
                            {{"Volume", FeedbackSetting::Volume},
                             {"Sound", FeedbackSetting::Sound},
                             {"Music", FeedbackSetting::Music},
                             {"ReducedMotion", FeedbackSetting::ReducedMotion}});
    r.Component<SettingToggleButton>("SettingToggleButton")
        .Field("setting", &SettingToggleButton::setting)
        .Field("onColor", &SettingToggleButton::onColor)
        .Field("offColor", &SettingToggleButton::offColor)
        .Field("valueText", &SettingToggleButton::valueText)
        .Lenient();
    r.Component<UiClickSounds>("UiClickSounds");
    r.Component<AudioFocus>("AudioFocus");
    // The fields point into FeedbackConfig because the installer inherits them from it. A new
    // effect or colour needs a line here as well as its declaration in the struct. Min(0) belongs
    // to the field just before it, the hit-stop frame count, so a field added at the end must go
    // after Min, not between the two.
    r.Component<FeedbackInstaller>("FeedbackInstaller")
        .Field("goalBurst", &FeedbackConfig::goalBurst)
        .Field("pickupSparkle", &FeedbackConfig::pickupSparkle)
        .Field("collectSparkle", &FeedbackConfig::collectSparkle)
        .Field("tackleStar", &FeedbackConfig::tackleStar)
        .Field("knockoutBurst", &FeedbackConfig::knockoutBurst)
        .Field("bumperPuff", &FeedbackConfig::bumperPuff)
        .Field("confetti", &FeedbackConfig::confetti)
        .Field("onePointColor", &FeedbackConfig::onePointColor)
        .Field("twoPointColor", &FeedbackConfig::twoPointColor)
        .Field("threePointColor", &FeedbackConfig::threePointColor)
        .Field("bonusColor", &FeedbackConfig::bonusColor)
        .Field("enemyGoalColor", &FeedbackConfig::enemyGoalColor)
        .Field("knockoutHitStopFrames", &FeedbackConfig::knockoutHitStopFrames)
        .Min(0);
}

} // namespace Velmora
