#pragma once
// Base of the layout groups: they place and (with `childControlWidth/Height`) size their active children
// one after the other along their axis, inside `padding`, `spacing` apart, aligned by `childAlignment`
// when they do not fill the space. Controlled children get their preferred size along the axis (plus an
// equal share of the room left with `childForceExpand...`, or a share by flexible size); across the axis
// they get the whole width or height when forced to expand, else their preferred size. Children are
// anchored to the group's upper-left corner. The UI layout pass (and LayoutRebuilder) runs them.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    bool operator==(const RectOffset&) const = default;
};

// Minimum, preferred and flexible sizes of a layout element.
struct LayoutSizes {
    Vector2 min{0};
    Vector2 preferred{0};
    Vector2 flexible{0};
};

class LayoutGroup : public Component, public LayoutInput {
public:
    // Authored.
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // The group's own sizes from its children's.
    LayoutSizes CalculateSizes() const;
    // Places the children inside the group's current rectangle.
    void Arrange();

protected:
    // 0: children side by side along x; 1: stacked along y (downwards).
    virtual int Axis() const = 0;
    void OnAttached() override { WatchLayout(*this); }
    void OnDetached() override { UnwatchLayout(); }
    bool TakeLayoutChange() override;

private:
    // The active children that take part, into `_children` (kept, so a pass allocates nothing once warm;
    // a group's own calls never nest, only those of the groups below it).
    const std::vector<RectTransform*>& Children() const;

    mutable std::vector<RectTransform*> _children;
    std::vector<Vector2> _sizes;
    std::vector<LayoutSizes> _wanted;

    struct Seen {
        RectOffset padding;
        float spacing = 0;
        TextAnchor childAlignment{};
        bool controlWidth = false, controlHeight = false, expandWidth = false, expandHeight = false;
        bool operator==(const Seen&) const = default;
    } _seen;
};

} // namespace engine
