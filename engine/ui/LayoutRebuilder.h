#pragma once
// Runs the layout of a UI subtree: size fitters and layout groups from the top down, then places every
// rectangle. The UI event system runs it for every canvas each frame; ForceRebuildLayoutImmediate runs it
// at once (a dialog whose content just changed).

#include "engine/ui/LayoutGroup.h"

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Fitters and groups of the subtree, without placing the rectangles.
    static void Rebuild(RectTransform& root);
    // The sizes a layout group sees for an element (its LayoutElement, else its group, text or image, else
    // its current size).
    static LayoutSizes SizesOf(const RectTransform& element);
    static bool IgnoresLayout(const RectTransform& element);
};

} // namespace engine
