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

float Canvas::EffectiveScale(const Vector2& screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return scaleFactor > 0 ? scaleFactor : 1;
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    float m = math::Clamp01(matchWidthOrHeight);
    return std::pow(2.0f, w + (h - w) * m);
}

void Canvas::FitToScreen(const Vector2& screen) {
    if (!IsScreenSpace() || !IsRoot()) return;
    auto* rect = GetSceneObject().GetComponent<RectTransform>();
    if (!rect) rect = &GetSceneObject().AddComponent<RectTransform>();
    float scale = EffectiveScale(screen);
    Transform& t = GetTransform();
    // The centre of the screen, in the space of whatever (unscaled, unturned) object holds the canvas.
    Vector3 centre(screen.x / 2, screen.y / 2, 0);
    Vector3 local = t.Parent() ? t.Parent()->InverseTransformPoint(centre) : centre;
    rect->anchorMin = rect->anchorMax = rect->pivot = Vector2(0.5f);
    rect->sizeDelta = screen / scale;
    rect->anchoredPosition = {local.x, local.y};
    t.SetLocalPosition({t.LocalPosition().x, t.LocalPosition().y, local.z});
    t.SetRotation(math::Identity());
    t.SetLocalScale({scale, scale, scale});
    rect->Apply();
}

} // namespace engine
