#pragma once
// Runs the layout of a UI subtree: size fitters and layout groups from the top down, then places every
// rectangle. The UI event system runs it for every canvas in a frame in which the layout is dirty;
// ForceRebuildLayoutImmediate runs it at once (a dialog whose content just changed).
//
// Dirty means: a field the layout reads changed (rectangles, groups, fitters, layout elements, texts and
// images remember what the last pass saw, so fields written directly count), a UI transform moved, an
// activation, parent, sibling order, component or enabled flag changed anywhere, the screen size changed,
// a canvas no longer fits it, or MarkLayoutDirty was called (Apply and the setters call it).

#include <cstdint>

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

    static void MarkLayoutDirty() { ++s_version; }
    // Bumped by MarkLayoutDirty.
    static std::uint64_t LayoutVersion() { return s_version; }

private:
    inline static std::uint64_t s_version = 0;
};

} // namespace engine
