/*
 * Breaks 2D shapes down into straight debug lines, all of which pass through one helper that
 * places them at z = 0. Circles are built from chords whose end points come from rotating a
 * vertical radius.
 */
#include "game/common/logging/DebugExt.h"

#include "engine/debug/DebugLines.h"

namespace Velmora::DebugExt {
namespace {

void Line(engine::DebugLines& lines, const engine::Vector2& a, const engine::Vector2& b, const engine::Color& color) {
    lines.DrawLine({a.x, a.y, 0}, {b.x, b.y, 0}, color);
}

engine::Vector2 OnCircle(const engine::Vector2& origin, float radius, float turns) {
    // The rotation starts at the top of the circle: 0 turns gives (0, radius), and a quarter turn,
    // 90 degrees, gives (-radius, 0).
    engine::Vector3 p = engine::math::AngleAxis(turns * 360.0f, {0, 0, 1}) * engine::Vector3(0, radius, 0);
    return origin + engine::Vector2(p.x, p.y);
}

} // namespace

void DrawBox2D(engine::DebugLines& lines, const engine::Vector2& origin, const engine::Vector2& size, const engine::Color& color) {
    // Origin (2, 3) with size (4, 2) gives corners (0, 2) and (4, 4).
    engine::Vector2 half = size * 0.5f;
    engine::Vector2 min = origin - half, max = origin + half;
    Line(lines, {min.x, min.y}, {max.x, min.y}, color);
    Line(lines, {max.x, min.y}, {max.x, max.y}, color);
    Line(lines, {max.x, max.y}, {min.x, max.y}, color);
    Line(lines, {min.x, max.y}, {min.x, min.y}, color);
}

void DarwCross(engine::DebugLines& lines, const engine::Vector2& point, float size, const engine::Color& color) {
    // The size is a half length, so 1 draws strokes 2 units long.
    Line(lines, point - engine::Vector2(size, 0), point + engine::Vector2(size, 0), color);
    Line(lines, point - engine::Vector2(0, size), point + engine::Vector2(0, size), color);
}

void DrawCircle(engine::DebugLines& lines, const engine::Vector2& origin, float radius, const engine::Color& color) {
    constexpr int Segments = 30;
    // Neighbouring chords share an end point, and the last one ends at 30/30 = 1, a full turn,
    // which closes the circle. The casts to float keep the fractions from truncating to 0.
    for (int i = 0; i < Segments; ++i)
        DrawCircleSegment(lines, origin, radius, static_cast<float>(i) / Segments, static_cast<float>(i + 1) / Segments,
                          color);
}

void DrawCircleSegment(engine::DebugLines& lines, const engine::Vector2& origin, float radius, float start, float end, const engine::Color& color) {
    Line(lines, OnCircle(origin, radius, start), OnCircle(origin, radius, end), color);
}

} // namespace Velmora::DebugExt
