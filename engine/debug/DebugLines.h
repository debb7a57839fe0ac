#pragma once
// Debug lines: coloured segments that game code draws for developers (paths, areas, aim lines).
// Headless they are only recorded; a renderer draws Lines() in its debug view, over the game
// picture. Two channels: Debug lines (engine::DebugLines::DrawLine, with a duration) and Gizmo
// lines (drawn in the current gizmo colour, for one frame), as an editor view keeps them apart.
//
// A line lives while its duration of unscaled time has not passed since it was drawn, and at least
// until the frame it was drawn in has been rendered; expired lines are dropped at the start of the
// next frame. Lines drawn between frames (by a test or a tool) count as drawn in the frame before. Get the module with engine.GetModule<DebugLines>(). Main thread only.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

namespace engine {

enum class DebugLineChannel { Debug, Gizmo };

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    DebugLineChannel channel = DebugLineChannel::Debug;
    double drawnAt = 0;   // unscaled time
    double duration = 0;  // seconds; 0: the frame it was drawn in
    long long frame = 0;  // frame number it was drawn in
};

class DebugLines final : public EngineModule {
public:
    explicit DebugLines(Engine& engine);
    ~DebugLines() override;

    void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::White(), float duration = 0);

    // The colour gizmo lines are drawn in (white until set).
    const Color& GizmoColor() const { return _gizmoColor; }
    void SetGizmoColor(const Color& color) { _gizmoColor = color; }
    void DrawGizmoLine(const Vector3& start, const Vector3& end);

    // Every live line in drawing order.
    const std::vector<DebugLine>& Lines() const { return _lines; }
    std::size_t Count(DebugLineChannel channel) const;
    void Clear() { _lines.clear(); }

private:
    void DropExpired();

    Engine& _engine;
    int _callback = 0;
    Color _gizmoColor = Color::White();
    std::vector<DebugLine> _lines;
};

} // namespace engine
