/*
 * Registers canvases with the event system while they are enabled and sizes root screen-space ones
 * to the screen. FitToScreen applies the placement that FitFor computes, and FitsScreen compares
 * the current state with the same result, so a change to what one writes must be matched in the
 * other.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

namespace {
unsigned long long NextOrder() {
    static unsigned long long order = 0;
    return ++order;
}
} // namespace

// A fresh number is taken on every enable, so a canvas switched off and on again moves above
// others of equal sortingOrder.
void Canvas::OnEnable() {
    _order = NextOrder();
    UiEventSystem::Of(GetEngine()).AddCanvas(*this);
}

void Canvas::OnDisable() {
    UiEventSystem::Of(GetEngine()).RemoveCanvas(*this);
}

bool Canvas::IsRoot() const {
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->GetSceneObject().GetComponent<Canvas>()) return false;
    return true;
}

// Blends the two ratios as logarithms, so doubling one side and halving the other cancel out at
// 0.5. With a 1920x1080 reference and a 3840x1080 screen, w is 1 and h is 0; a match of 0.5 gives
// 2^0.5, about 1.41.
float Canvas::EffectiveScale(const Vector2& screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return scaleFactor > 0 ? scaleFactor : 1;
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    float m = math::Clamp01(matchWidthOrHeight);
    return std::pow(2.0f, w + (h - w) * m);
}

Canvas::Fit Canvas::FitFor(const Vector2& screen) const {
    Fit fit;
    fit.scale = EffectiveScale(screen);
    const Transform& t = GetTransform();
    // The centre of the screen, in the space of whatever (unscaled, unturned) object holds the canvas.
    Vector3 centre(screen.x / 2, screen.y / 2, 0);
    Vector3 local = t.Parent() ? t.Parent()->InverseTransformPoint(centre) : centre;
    fit.size = screen / fit.scale;
    fit.anchored = {local.x, local.y};
    fit.z = local.z;
    return fit;
}

void Canvas::FitToScreen(const Vector2& screen) {
    if (!IsScreenSpace() || !IsRoot()) return;
    auto* rect = GetSceneObject().GetComponent<RectTransform>();
    if (!rect) rect = &GetSceneObject().AddComponent<RectTransform>();
    const Fit fit = FitFor(screen);
    Transform& t = GetTransform();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the whole
    // size.
    rect->anchorMin = rect->anchorMax = rect->pivot = Vector2(0.5f);
    rect->sizeDelta = fit.size;
    rect->anchoredPosition = fit.anchored;
    // Only z is new here; x and y come from the anchored position when the rectangle is applied.
    t.SetLocalPosition({t.LocalPosition().x, t.LocalPosition().y, fit.z});
    t.SetRotation(math::Identity());
    t.SetLocalScale({fit.scale, fit.scale, fit.scale});
    rect->Apply();
}

bool Canvas::FitsScreen(const Vector2& screen) const {
    if (!IsScreenSpace() || !IsRoot()) return true;
    const auto* rect = GetSceneObject().GetComponent<RectTransform>();
    // FitToScreen would add the missing rectangle, so this counts as a change.
    if (!rect) return false;
    const Fit fit = FitFor(screen);
    const Transform& t = GetTransform();
    // What FitToScreen and the placement after it leave behind: the anchored position becomes the local x, y.
    return rect->anchorMin == Vector2(0.5f) && rect->anchorMax == Vector2(0.5f) && rect->pivot == Vector2(0.5f) &&
           rect->sizeDelta == fit.size && rect->anchoredPosition == fit.anchored &&
           t.LocalPosition() == Vector3(fit.anchored.x, fit.anchored.y, fit.z) &&
           t.LocalRotation() == math::NormalizeQ(t.Parent() ? math::Inverse(t.Parent()->Rotation()) * math::Identity()
                                                            : math::Identity()) &&
           t.LocalScale() == Vector3(fit.scale);
}

} // namespace engine
