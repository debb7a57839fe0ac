/*
 * Copies the configured product name into the Text on the same object once, on waking; without a
 * Text it reports the problem and changes nothing.
 */
#include "game/ui/widgets/ProjectNameLabel.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void ProjectNameLabel::Awake() {
    auto* label = GetSceneObject().GetComponent<engine::Text>();
    if (!label) {
        UiProblems::Report(GetSceneObject(), "ProjectNameLabel", "_label", "no Text on the object");
        return;
    }
    label->SetText(GetEngine().Config().productName);
}

} // namespace Velmora
