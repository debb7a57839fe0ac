#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void SafeArea::OnEnable() {
    UiEventSystem::Of(GetEngine()).AddSafeArea(*this);
}

void SafeArea::OnDisable() {
    UiEventSystem::Of(GetEngine()).RemoveSafeArea(*this);
}

void SafeArea::Fit(const Vector2& screen, const Vector2& safeMin, const Vector2& safeMax) {
    auto* rect = GetSceneObject().GetComponent<RectTransform>();
    if (!rect) return;
    if (!_taken) {
        _anchorMin = rect->anchorMin;
        _anchorMax = rect->anchorMax;
        _taken = true;
    }
    // The safe area in fractions of the screen, which the parent spans: the same while a window slides
    // or bounces in, since the fractions do not follow where the parent is at the moment.
    Vector2 from{0}, to{1};
    if (screen.x > 0 && screen.y > 0) {
        from = {math::Clamp01(safeMin.x / screen.x), math::Clamp01(safeMin.y / screen.y)};
        to = {std::max(from.x, math::Clamp01(safeMax.x / screen.x)), std::max(from.y, math::Clamp01(safeMax.y / screen.y))};
    }
    const Vector2 anchorMin = from + _anchorMin * (to - from), anchorMax = from + _anchorMax * (to - from);
    // Written only when they differ: an unchanged element stays clean for the layout's change tracking.
    if (rect->anchorMin != anchorMin) rect->anchorMin = anchorMin;
    if (rect->anchorMax != anchorMax) rect->anchorMax = anchorMax;
}

} // namespace engine
