/*
 * Supplies what a graphic falls back on: a RectTransform added on demand, one shared default
 * material, and the current size as preferred size.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const MaterialPtr& Graphic::DefaultMaterial() {
    static const MaterialPtr material = [] {
        auto m = std::make_shared<Material>();
        m->shader = "UI/Default";
        return m;
    }();
    return material;
}

void Graphic::Awake() {
    if (!GetSceneObject().GetComponent<RectTransform>()) GetSceneObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::Rect() const {
    auto* rect = GetSceneObject().GetComponent<RectTransform>();
    // A call may come before Awake has run, so even this const method can add a component to the
    // object.
    if (!rect) rect = &GetSceneObject().AddComponent<RectTransform>();
    return *rect;
}

const Material& Graphic::MaterialForRendering() const {
    return material ? *material : *DefaultMaterial();
}

Vector2 Graphic::PreferredSize() const {
    return Rect().Size();
}

} // namespace engine
