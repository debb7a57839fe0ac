// The UI and effect shortcuts of Tweens.h.

#include "engine/effects/Material.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tweens {

namespace {

// A tween of a component's value that ignores the component once it is destroyed.
template <typename T, typename C, typename Get, typename Set>
std::shared_ptr<Tweener<T>> ComponentTween(C& component, Get get, Set set, const T& to, float duration) {
    // Both lambdas capture this weak reference by value, so the tween neither keeps the component
    // alive nor reaches it through a dangling pointer.
    WeakRef<C> ref(&component);
    auto tween = TweenEngine::Of(component.GetEngine())
                     .template To<T>(
                         [ref, get, last = T{}]() mutable {
                             // `last` lives inside the lambda, hence `mutable`. While the
                             // component exists each read refreshes it; afterwards the getter
                             // returns the latest value read, or T{} if there was none.
                             if (C* c = ref.Get()) last = get(*c);
                             return last;
                         },
                         [ref, set](const T& v) {
                             if (C* c = ref.Get()) set(*c, v);
                         },
                         to, duration);
    // The target is the scene object, not the component, so tweens of different components on one
    // object share a target.
    tween->SetTarget(&component.GetSceneObject());
    return tween;
}

// The same for a material, which belongs to no scene object (the tween targets the material itself).
template <typename T, typename Get, typename Set>
std::shared_ptr<Tweener<T>> MaterialTween(Material& material, Get get, Set set, const T& to, float duration) {
    WeakRef<Material> ref(&material);
    // A material has no engine to ask, unlike a component, so the engine that is current at the
    // time of the call owns the tween.
    auto tween = TweenEngine::Of(Engine::Current())
                     .To<T>(
                         [ref, get, last = T{}]() mutable {
                             if (Material* m = ref.Get()) last = get(*m);
                             return last;
                         },
                         [ref, set](const T& v) {
                             if (Material* m = ref.Get()) set(*m, v);
                         },
                         to, duration);
    tween->SetTarget(&material);
    return tween;
}

} // namespace

// Animates the group's own alpha, not the product with its parents: with `to` 1 under a parent at
// 0.5, CanvasGroup::Resolve still ends at 0.5.
FloatTween Fade(CanvasGroup& group, float to, float duration) {
    return ComponentTween<float>(
        group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; }, to,
        duration);
}

// Writes the alpha channel alone, so red, green and blue can be changed by other code meanwhile. A
// ColorTo running on the same graphic writes alpha too, and the later setter of the frame wins.
FloatTween Fade(Graphic& graphic, float to, float duration) {
    return ComponentTween<float>(
        graphic, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float v) { g.color.a = v; }, to,
        duration);
}

ColorTween ColorTo(Graphic& graphic, const Color& to, float duration) {
    return ComponentTween<Color>(
        graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, const Color& v) { g.color = v; }, to,
        duration);
}

// Interpolation is unclamped: going from 0 to 1, an ease value of 1.1 passes 1.1 to SetFillAmount.
FloatTween FillAmount(Image& image, float to, float duration) {
    return ComponentTween<float>(
        image, [](Image& i) { return i.fillAmount; }, [](Image& i, float v) { i.SetFillAmount(v); }, to,
        duration);
}

// Reads the field directly but writes through the setter, as SizeDelta does, so the rectangle gets
// to handle each change itself.
Vector2Tween AnchorPos(RectTransform& rect, const Vector2& to, float duration) {
    return ComponentTween<Vector2>(
        rect, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); }, to, duration);
}

Vector2Tween SizeDelta(RectTransform& rect, const Vector2& to, float duration) {
    return ComponentTween<Vector2>(
        rect, [](RectTransform& r) { return r.sizeDelta; },
        [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); }, to, duration);
}

// The index is copied into both lambdas and stays fixed for the life of the tween.
FloatTween BlendShapeWeight(SkinnedMeshRenderer& renderer, int index, float to, float duration) {
    return ComponentTween<float>(
        renderer, [index](SkinnedMeshRenderer& r) { return r.GetBlendShapeWeight(index); },
        [index](SkinnedMeshRenderer& r, float v) { r.SetBlendShapeWeight(index, v); }, to, duration);
}

// The name is captured by value because the lambdas run on later frames, when the caller's string
// may be gone; a reference capture would dangle.
FloatTween MaterialFloat(Material& material, const std::string& property, float to, float duration) {
    return MaterialTween<float>(
        material, [property](Material& m) { return m.GetFloat(property); },
        [property](Material& m, float v) { m.SetFloat(property, v); }, to, duration);
}

// All four channels are interpolated, so `to` must carry the wanted alpha as well.
ColorTween MaterialColor(Material& material, const std::string& property, const Color& to, float duration) {
    return MaterialTween<Color>(
        material, [property](Material& m) { return m.GetColor(property); },
        [property](Material& m, const Color& v) { m.SetColor(property, v); }, to, duration);
}

Vector2Tween TextureOffset(Material& material, const std::string& property, const Vector2& to,
                           float duration) {
    return MaterialTween<Vector2>(
        material, [property](Material& m) { return m.GetTextureOffset(property); },
        [property](Material& m, const Vector2& v) { m.SetTextureOffset(property, v); }, to, duration);
}

} // namespace engine::tweens
