#pragma once
// Base of the UI elements that draw something (images, texts) and that the pointer can hit. A graphic
// needs a RectTransform on its object (added when it wakes, or when first asked for, if missing). It draws
// with `material`, or the engine's default UI material when none is set (MaterialForRendering).
// `raycastTarget` false lets the pointer pass through it. The preferred size feeds the layout groups and
// size fitters.

#include <memory>

#include "engine/effects/Material.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    // Authored.
    Color color = Color::White();
    bool raycastTarget = true;
    MaterialPtr material;

    RectTransform& Rect() const;
    const Material& MaterialForRendering() const;
    void SetMaterial(MaterialPtr newMaterial) { material = std::move(newMaterial); }
    void SetAlpha(float alpha) { color.a = alpha; }
    // The default material of UI graphics (shared by every engine in the process; never change it).
    static const MaterialPtr& DefaultMaterial();

    // Size the element would like, in its canvas's units (its current size when it has no opinion).
    virtual Vector2 PreferredSize() const;

protected:
    // Adds the RectTransform when the object has none (after a data file attached all its components).
    void Awake() override;
};

} // namespace engine
