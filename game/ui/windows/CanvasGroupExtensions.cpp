/*
 * Reads and switches a canvas group's visibility at once, without a tween; a group halfway through
 * a fade, at 0.5, still counts as visible.
 */
#include "game/ui/windows/CanvasGroupExtensions.h"

#include "engine/ui/CanvasGroup.h"

namespace Velmora {

bool CanvasExtensions::IsVisible(const engine::CanvasGroup& group) { return group.alpha > 0; }

void CanvasGroupExtensions::SetActive(engine::CanvasGroup& group, bool active) {
    group.alpha = active ? 1.0f : 0.0f;
    group.interactable = active;
    group.blocksRaycasts = active;
}

} // namespace Velmora
