/*
 * Replays the queued events into one frame's pointer and key state, and derives the safe area's
 * upper corner.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

Vector2 Input::SafeAreaMax() const {
    const Vector2 min = SafeAreaMin();
    // With width 1080 and insets of 600 left and right, 480 is raised to 600: zero width.
    return {std::max(min.x, _screen.x - _safeArea.right), std::max(min.y, _screen.y - _safeArea.top)};
}

void Input::BeginFrame() {
    // _held and _position carry over between frames.
    _down = _up = _backDown = false;
    _frameEvents.clear();
    for (const Queued& q : _queue) {
        if (q.backKey) {
            _backDown = true;
            continue;
        }
        _position = q.position;
        if (q.phase == PointerPhase::Down) {
            _down = true;
            _held = true;
        } else if (q.phase == PointerPhase::Up) {
            _up = true;
            _held = false;
        }
        _frameEvents.push_back({q.phase, q.position});
    }
    _queue.clear();
}

} // namespace engine
