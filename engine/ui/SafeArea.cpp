#include "engine/ui/SafeArea.h"

#include <algorithm>
#include <cmath>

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

void SafeArea::Fit(const Vector2& safeMin, const Vector2& safeMax) {
    auto* rect = GetSceneObject().GetComponent<RectTransform>();
    if (!rect) return;
    if (!_taken) {
        _anchorMin = rect->anchorMin;
        _anchorMax = rect->anchorMax;
        _taken = true;
    }
    // The safe area in fractions of the parent's rectangle (the whole of it when the parent lies inside).
    Vector2 from{0}, to{1};
    if (RectTransform* parent = rect->ParentRect()) {
        Vector3 corners[4];
        parent->GetWorldCorners(corners);
        const Vector2 min{corners[0].x, corners[0].y}, size{corners[2].x - corners[0].x, corners[2].y - corners[0].y};
        for (int axis = 0; axis < 2; ++axis) {
            if (size[axis] <= 0) continue;
            // Within a hundredth of a pixel of the parent's edge is the edge: no insets leave the authored anchors.
            const float low = safeMin[axis] - min[axis], high = safeMax[axis] - min[axis];
            from[axis] = std::fabs(low) < 0.01f ? 0.0f : math::Clamp01(low / size[axis]);
            to[axis] = std::fabs(high - size[axis]) < 0.01f ? 1.0f : math::Clamp01(high / size[axis]);
            to[axis] = std::max(from[axis], to[axis]);
        }
    }
    const Vector2 anchorMin = from + _anchorMin * (to - from), anchorMax = from + _anchorMax * (to - from);
    // Written only when they differ: an unchanged element stays clean for the layout's change tracking.
    if (rect->anchorMin != anchorMin) rect->anchorMin = anchorMin;
    if (rect->anchorMax != anchorMax) rect->anchorMax = anchorMax;
}

} // namespace engine
