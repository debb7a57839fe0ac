#pragma once
// The rectangle of a UI element, placed in its parent's rectangle by anchors (fractions of the parent's
// size), a pivot (the fraction of its own size its transform's position marks), an anchored position (the
// pivot's offset from the anchor point) and a size delta (its size beyond the anchors' span):
//   size  = (anchorMax - anchorMin) * parentSize + sizeDelta
//   local = parentMin + lerp(anchorMin, anchorMax, pivot) * parentSize + anchoredPosition   (x and y)
// It lives beside the object's Transform and writes its local x and y; rotation, scale and z stay the
// Transform's. Moving the Transform itself (a tween, a world position set by code) moves the anchored
// position by as much, so both ways of placing an element agree. An element without a rectangle above it
// is placed as if its parent's rectangle were a point at the origin. The setters place the element (and
// its subtree) at once; after writing the fields directly call Apply(), or wait for the frame's UI layout
// pass (LateUpdate), which sees the change. In a screen-space canvas one world unit is one screen pixel.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

// A rectangle by its lower-left corner and its size.
struct UiRect {
    Vector2 min{0};
    Vector2 size{0};
    Vector2 Max() const { return min + size; }
    Vector2 Center() const { return min + size * 0.5f; }
    bool Contains(const Vector2& p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

class RectTransform final : public Component, public LayoutInput {
public:
    // Authored.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{0, 0};

    void SetAnchoredPosition(const Vector2& position);
    void SetSizeDelta(const Vector2& size);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& newPivot);
    // Sets the size along x (axis 0) or y (axis 1) whatever the anchors.
    void SetSize(int axis, float size);

    // The rectangle in the element's own space (the pivot at the origin).
    UiRect Rect() const;
    Vector2 Size() const { return Rect().size; }
    RectTransform* ParentRect() const;

    // Writes the local x and y of this element and of every element below it; marks the layout dirty
    // unless no layout group, size fitter or canvas reads any of them (see PlacedAlone).
    void Apply();

    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // A world point (a screen pixel in a screen-space canvas) in the element's own space.
    Vector2 WorldToLocal(const Vector2& world) const;
    bool ContainsWorldPoint(const Vector2& world) const;
    // The centre of the rectangle in world space.
    Vector2 WorldCenter() const;

protected:
    void OnAttached() override;
    void OnDetached() override;
    bool TakeLayoutChange() override;

private:
    UiRect ComputeRect(const UiRect& parent) const;
    bool PlacedAlone() const;
    static void TakeSubtreeAsSeen(Transform& t);
    void ApplyWithin(const UiRect& parent);
    void ApplyChildren(const UiRect& own);

    Vector2 _written{0}; // the local x, y it last wrote
    bool _placed = false;
    // What the last layout pass saw; the local position covers a move by a tween or a drag.
    struct Seen {
        Vector2 anchorMin{0}, anchorMax{0}, pivot{0}, sizeDelta{0}, anchoredPosition{0};
        Vector3 local{0};
        bool operator==(const Seen&) const = default;
    } _seen;
};

} // namespace engine
