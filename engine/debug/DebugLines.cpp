/*
 * Keeps the lines of both channels in one list, each stamped with the unscaled time and frame
 * number of its drawing. A callback in the input phase sweeps the list by those stamps, so drawing
 * only appends. The callback captures this object, which is why the destructor removes it.
 */
#include "engine/debug/DebugLines.h"

#include <algorithm>

namespace engine {

DebugLines::DebugLines(Engine& engine) : _engine(engine) {
    // The first phase of a frame: last frame's render has seen every line drawn before it.
    _callback = _engine.AddFrameCallback(FramePhase::Input, [this] { DropExpired(); });
}

DebugLines::~DebugLines() { _engine.RemoveFrameCallback(_callback); }

void DebugLines::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration) {
    const Time& time = _engine.GetTime();
    _lines.push_back({start, end, color, DebugLineChannel::Debug, time.UnscaledTimeD(),
                      duration > 0 ? duration : 0.0, time.FrameCount()});
}

void DebugLines::DrawGizmoLine(const Vector3& start, const Vector3& end) {
    const Time& time = _engine.GetTime();
    _lines.push_back({start, end, _gizmoColor, DebugLineChannel::Gizmo, time.UnscaledTimeD(), 0.0, time.FrameCount()});
}

std::size_t DebugLines::Count(DebugLineChannel channel) const {
    return static_cast<std::size_t>(
        std::count_if(_lines.begin(), _lines.end(), [&](const DebugLine& l) { return l.channel == channel; }));
}

void DebugLines::DropExpired() {
    const Time& time = _engine.GetTime();
    const double now = time.UnscaledTimeD();
    const long long frame = time.FrameCount();
    // Both tests must hold: a zero-duration line from frame 7 goes in frame 8, not before; one of
    // 0.5 s drawn at 10.0 is still kept at 10.4.
    std::erase_if(_lines, [&](const DebugLine& l) { return l.frame < frame && now - l.drawnAt >= l.duration; });
}

} // namespace engine
