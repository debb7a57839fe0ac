/*
 * Finds the size an element wants and runs the fitters and groups of a subtree. SizesOf measures
 * through nested groups by way of CalculateSizes, while Rebuild assigns from the top down, so a
 * parent has sized a child before that child's group divides its space. Rect() is computed from
 * the fields on each call, so sizes set higher up count at once, before Apply moves any transform.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <typename T> T* Enabled(const SceneObject& o) {
    T* c = o.GetComponent<T>();
    return c && c->Enabled() ? c : nullptr;
}
} // namespace

bool LayoutRebuilder::IgnoresLayout(const RectTransform& element) {
    auto* le = Enabled<LayoutElement>(element.GetSceneObject());
    return le && le->ignoreLayout;
}

LayoutSizes LayoutRebuilder::SizesOf(const RectTransform& element) {
    const SceneObject& o = element.GetSceneObject();
    LayoutSizes sizes;
    // A group comes before a graphic on the same object, so a panel with a background image is
    // measured by its children, not by its sprite.
    if (auto* group = Enabled<LayoutGroup>(o)) {
        sizes = group->CalculateSizes();
    } else if (auto* graphic = Enabled<Graphic>(o)) {
        sizes.preferred = graphic->PreferredSize();
    } else {
        sizes.preferred = element.Rect().size;
    }
    if (auto* le = Enabled<LayoutElement>(o)) {
        if (le->minWidth >= 0) sizes.min.x = le->minWidth;
        if (le->minHeight >= 0) sizes.min.y = le->minHeight;
        if (le->preferredWidth >= 0) sizes.preferred.x = le->preferredWidth;
        if (le->preferredHeight >= 0) sizes.preferred.y = le->preferredHeight;
        if (le->flexibleWidth >= 0) sizes.flexible.x = le->flexibleWidth;
        if (le->flexibleHeight >= 0) sizes.flexible.y = le->flexibleHeight;
    }
    // This follows the overrides so that a minimum still wins: minWidth 120 lifts a preferred
    // width of 80 to 120.
    sizes.preferred = glm::max(sizes.preferred, sizes.min);
    return sizes;
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    SceneObject& o = root.GetSceneObject();
    if (!o.ActiveSelf()) return;
    if (auto* fitter = Enabled<ContentSizeFitter>(o)) fitter->Fit();
    if (auto* group = Enabled<LayoutGroup>(o)) group->Arrange();
    for (Transform* child : root.GetTransform().Children())
        if (auto* rect = child->GetSceneObject().GetComponent<RectTransform>()) Rebuild(*rect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    MarkLayoutDirty(); // what it changed may size elements outside `root`
    Rebuild(root);
    root.Apply();
}

} // namespace engine
