/*
 * Applies the events queued since the last frame. The down, up and back flags last one frame,
 * while the held state and position carry over.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
    _down = _up = _backDown = false;
    _frameEvents.clear();
    for (const Queued& q : _queue) {
        if (q.backKey) {
            _backDown = true;
            // A key entry carries only a filler phase and position, so it must not reach the
            // pointer state or the event list.
            continue;
        }
        _position = q.position;
        if (q.phase == PointerPhase::Down) {
            _down = true;
            _held = true;
        } else if (q.phase == PointerPhase::Up) {
            // A press and release queued together set both _down and _up and leave _held false, so
            // a quick tap is not lost.
            _up = true;
            _held = false;
        }
        _frameEvents.push_back({q.phase, q.position});
    }
    _queue.clear();
}

} // namespace engine
