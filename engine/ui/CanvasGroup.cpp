/*
 * Combines the canvas groups from an object up through its parents into one state: opacities
 * multiply, and each flag holds only if every group counted has it set.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void CanvasGroup::SetVisible(bool visible) {
    alpha = visible ? 1.0f : 0.0f;
    interactable = visible;
    blocksRaycasts = visible;
}

CanvasGroup::State CanvasGroup::Resolve(const SceneObject& object) {
    State state;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (const auto& c : t->GetSceneObject().Components()) {
            auto* group = ComponentCast<CanvasGroup>(c.get());
            // A skipped group can't stop the walk with ignoreParentGroups either.
            if (!group || !group->Enabled() || group->IsDestroyed()) continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Checked after the whole object, so its other groups still count.
        if (stop) break;
    }
    return state;
}

} // namespace engine
