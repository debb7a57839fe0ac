#pragma once
// The root of a UI tree. A screen-space canvas covers the screen: each layout pass sets its rectangle to
// the screen size divided by the scale factor and places it so that one world unit is one screen pixel;
// the event system hits its elements. A world-space canvas is placed by its own transform and rectangle in
// the 3D scene (labels over characters); it is drawn but not hit by the pointer.
// The scale factor follows `referenceResolution` when it is set (`matchWidthOrHeight` 0 matches the
// width, 1 the height, in between a blend), else `scaleFactor`. Canvases draw in `sortingOrder` (higher on
// top, equal ones in the order they became active); inside a canvas later siblings draw over earlier ones.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

class Canvas final : public Component {
public:
    // Authored.
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    int sortingOrder = 0;
    float scaleFactor = 1;
    Vector2 referenceResolution{0, 0};
    float matchWidthOrHeight = 0;

    // No canvas above it.
    bool IsRoot() const;
    bool IsScreenSpace() const { return renderMode == CanvasRenderMode::ScreenSpace; }
    float EffectiveScale(const Vector2& screen) const;
    // Fits a root screen-space canvas to the screen (the layout pass calls it).
    void FitToScreen(const Vector2& screen);
    // Whether FitToScreen would change nothing (always true for other canvases).
    bool FitsScreen(const Vector2& screen) const;
    // Order in which canvases became active (ties of sortingOrder).
    unsigned long long ActivationOrder() const { return _order; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Fit {
        Vector2 size{0};
        Vector2 anchored{0};
        float z = 0;
        float scale = 1;
    };
    Fit FitFor(const Vector2& screen) const;

    unsigned long long _order = 0;
};

} // namespace engine
