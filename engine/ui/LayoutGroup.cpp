/*
 * Measures and places a row or a column with the same code: Axis() gives the main index into each
 * Vector2, and the other index is the cross axis. CalculateSizes adds up the children along main
 * and takes the largest across, while Arrange turns the children's sizes into final rectangles.
 * Both refill the shared _children list through Children(), so a reference kept from an earlier
 * call sees the new contents. Arrange writes only the children's RectTransform fields; their
 * transforms follow when the rectangles are applied.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const std::vector<RectTransform*>& LayoutGroup::Children() const {
    _children.clear();
    for (Transform* child : GetTransform().Children()) {
        SceneObject& o = child->GetSceneObject();
        if (!o.ActiveSelf()) continue;
        auto* rect = o.GetComponent<RectTransform>();
        if (rect && !LayoutRebuilder::IgnoresLayout(*rect)) _children.push_back(rect);
    }
    return _children;
}

bool LayoutGroup::TakeLayoutChange() {
    return Differs(_seen, Seen{padding, spacing, childAlignment, childControlWidth, childControlHeight,
                               childForceExpandWidth, childForceExpandHeight});
}

LayoutSizes LayoutGroup::CalculateSizes() const {
    const int main = Axis();
    const int cross = 1 - main;
    Vector2 pad{padding.left + padding.right, padding.top + padding.bottom};
    LayoutSizes sizes;
    const auto& children = Children();
    for (RectTransform* child : children) {
        LayoutSizes c = LayoutRebuilder::SizesOf(*child);
        sizes.min[main] += c.min[main];
        sizes.preferred[main] += c.preferred[main];
        sizes.flexible[main] += c.flexible[main];
        sizes.min[cross] = std::max(sizes.min[cross], c.min[cross]);
        sizes.preferred[cross] = std::max(sizes.preferred[cross], c.preferred[cross]);
        sizes.flexible[cross] = std::max(sizes.flexible[cross], c.flexible[cross]);
    }
    // The count is unsigned, so size() - 1 would wrap around for an empty group; three children at
    // spacing 10 add 20.
    float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    sizes.min[main] += gaps;
    sizes.preferred[main] += gaps;
    sizes.min += pad;
    sizes.preferred += pad;
    return sizes;
}

void LayoutGroup::Arrange() {
    auto* self = GetSceneObject().GetComponent<RectTransform>();
    if (!self) return;
    const int main = Axis();
    const int cross = 1 - main;
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;

    const auto& children = Children();
    if (children.empty()) return;
    // Padding larger than the group leaves an area of 0 below, not a negative one that expanded
    // children would take as their size.
    Vector2 area = self->Rect().size - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    area = glm::max(area, Vector2(0));

    auto& sizes = _sizes;
    auto& wanted = _wanted;
    sizes.assign(children.size(), Vector2(0));
    wanted.assign(children.size(), LayoutSizes{});
    float used = spacing * static_cast<float>(children.size() - 1);
    float flexibleTotal = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        wanted[i] = LayoutRebuilder::SizesOf(*children[i]);
        // Read before the second loop rewrites the anchors, because the size of a stretched child
        // depends on them.
        Vector2 current = children[i]->Rect().size;
        sizes[i][main] = controlMain ? wanted[i].preferred[main] : current[main];
        bool fillCross = expandCross || wanted[i].flexible[cross] > 0;
        sizes[i][cross] =
            controlCross ? (fillCross ? area[cross] : wanted[i].preferred[cross]) : current[cross];
        used += sizes[i][main];
        flexibleTotal += wanted[i].flexible[main];
    }
    float room = area[main] - used;
    // In an area of 300, children of 100 and 80 with spacing 20 leave room for 100: forced
    // expansion adds 50 to each, while flexible sizes 1 and 3 add 25 and 75. Forced expansion wins
    // over flexible sizes, and without it the test on flexibleTotal prevents a division by zero.
    if (controlMain && room > 0 && (expandMain || flexibleTotal > 0)) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            float share = expandMain ? room / static_cast<float>(children.size())
                                     : room * wanted[i].flexible[main] / flexibleTotal;
            sizes[i][main] += share;
        }
        // The shares have used up the room, so alignment must not shift the children as well.
        room = 0;
    }

    // Alignment: column 0/1/2 of the anchor is left/centre/right, row 0/1/2 top/middle/bottom.
    int anchor = static_cast<int>(childAlignment);
    // Anchor value 5 is column 2, row 1, which gives alignX 1 and alignY 0.5.
    float alignX = static_cast<float>(anchor % 3) * 0.5f;
    float alignY = static_cast<float>(anchor / 3) * 0.5f;
    float alignMain = main == 0 ? alignX : alignY;
    float alignCross = cross == 0 ? alignX : alignY;

    // Offsets from the upper-left corner inside the padding, x to the right and y downwards.
    float along = std::max(room, 0.0f) * alignMain;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        Vector2 size = sizes[i];
        Vector2 offset(0);
        offset[main] = along;
        // Unlike the start along the main axis, this can go negative: a centred child of 120 in an
        // area of 100 starts at -10 and sticks out evenly.
        offset[cross] = (area[cross] - size[cross]) * alignCross;
        along += size[main] + spacing;
        Vector2 topLeft{padding.left + offset.x, padding.top + offset.y};
        // With both anchors on one point the span is zero, so sizeDelta is the full size.
        child.anchorMin = child.anchorMax = Vector2(0, 1);
        child.sizeDelta = size;
        // Local y grows upwards, hence the minus: a top of 10, a height of 40 and a pivot of 0.5
        // put y at -30.
        child.anchoredPosition = {topLeft.x + child.pivot.x * size.x,
                                  -(topLeft.y + (1 - child.pivot.y) * size.y)};
    }
}

} // namespace engine
