#pragma once
// The state of the pointer handed to UI event handlers. Positions are screen pixels, origin bottom-left.
// The objects are those the event system routes the current press and drag to (null when none).

#include "engine/math/Math.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    Vector2 position{0};                    // now
    Vector2 delta{0};                       // since the previous pointer event
    Vector2 pressPosition{0};               // where the press began
    SceneObject* pointerEnter = nullptr;    // the topmost element under the pointer at its press or release
    SceneObject* pointerPress = nullptr;    // receives up and click
    SceneObject* rawPointerPress = nullptr; // the element hit when the press began
    SceneObject* pointerDrag = nullptr;     // receives the drag events
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true; // a handler of the potential-drag event may turn it off
    float pressTime = 0;          // unscaled time of the press
};

} // namespace engine
