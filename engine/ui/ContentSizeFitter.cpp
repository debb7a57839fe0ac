/*
 * Turns the content's wanted size into a sizeDelta for each fitted axis; the transform itself
 * moves only when the rectangle is applied later.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    auto* rect = GetSceneObject().GetComponent<RectTransform>();
    if (!rect) return;
    LayoutSizes sizes = LayoutRebuilder::SizesOf(*rect);
    FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        float size = modes[axis] == FitMode::MinSize ? sizes.min[axis] : sizes.preferred[axis];
        float span = rect->anchorMax[axis] - rect->anchorMin[axis];
        RectTransform* parent = rect->ParentRect();
        float parentSize = parent ? parent->Rect().size[axis] : 0;
        // The anchors already supply span * parentSize, so only the rest is stored: 300 wanted in
        // a 400 wide parent with anchors 0 and 0.5 gives 300 - 200 = 100.
        rect->sizeDelta[axis] = size - span * parentSize;
    }
}

} // namespace engine
