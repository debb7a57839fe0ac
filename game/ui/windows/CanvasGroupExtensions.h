#pragma once
// The two group-opacity questions every screen asks: is the group visible (opacity above 0), and show
// or hide it whole (opacity 1 or 0 with interactable and touch-blocking set to the same value).

namespace engine {
class CanvasGroup;
}

namespace Velmora {

namespace CanvasExtensions {
bool IsVisible(const engine::CanvasGroup& group);
} // namespace CanvasExtensions

namespace CanvasGroupExtensions {
void SetActive(engine::CanvasGroup& group, bool active);
} // namespace CanvasGroupExtensions

} // namespace Velmora
