/*
 * Registers the haptics installer and the toggle button with the engine's type registry under
 * fixed string names. The button also exposes its storage key and two colours as fields; the
 * installer has none.
 */
#include "game/guidance/GuidanceTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/guidance/haptics/HapticFeedbackInstaller.h"
#include "game/guidance/haptics/ToggleHapticButton.h"

namespace Velmora {

void RegisterGuidanceTypes(engine::TypeRegistry& r) {
    r.Component<HapticFeedbackInstaller>("HapticFeedbackInstaller");
    r.Component<ToggleHapticButton>("ToggleHapticButton")
        .Field("persistentName", &ToggleHapticButton::persistentName)
        .Field("onColor", &ToggleHapticButton::onColor)
        .Field("offColor", &ToggleHapticButton::offColor);
}

} // namespace Velmora
