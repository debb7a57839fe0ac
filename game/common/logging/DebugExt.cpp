#include "game/common/logging/DebugExt.h"

#include "engine/core/Engine.h"
#include "engine/debug/DebugLines.h"

namespace Velmora::DebugExt {
namespace {

void Line(const engine::Vector2& a, const engine::Vector2& b, const engine::Color& color) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return;
    engine->GetModule<engine::DebugLines>().DrawLine({a.x, a.y, 0}, {b.x, b.y, 0}, color);
}

engine::Vector2 OnCircle(const engine::Vector2& origin, float radius, float turns) {
    engine::Vector3 p = engine::math::AngleAxis(turns * 360.0f, {0, 0, 1}) * engine::Vector3(0, radius, 0);
    return origin + engine::Vector2(p.x, p.y);
}

} // namespace

void DrawBox2D(const engine::Vector2& origin, const engine::Vector2& size, const engine::Color& color) {
    engine::Vector2 half = size * 0.5f;
    engine::Vector2 min = origin - half, max = origin + half;
    Line({min.x, min.y}, {max.x, min.y}, color);
    Line({max.x, min.y}, {max.x, max.y}, color);
    Line({max.x, max.y}, {min.x, max.y}, color);
    Line({min.x, max.y}, {min.x, min.y}, color);
}

void DarwCross(const engine::Vector2& point, float size, const engine::Color& color) {
    Line(point - engine::Vector2(size, 0), point + engine::Vector2(size, 0), color);
    Line(point - engine::Vector2(0, size), point + engine::Vector2(0, size), color);
}

void DrawCircle(const engine::Vector2& origin, float radius, const engine::Color& color) {
    constexpr int Segments = 30;
    for (int i = 0; i < Segments; ++i)
        DrawCircleSegment(origin, radius, static_cast<float>(i) / Segments, static_cast<float>(i + 1) / Segments,
                          color);
}

void DrawCircleSegment(const engine::Vector2& origin, float radius, float start, float end, const engine::Color& color) {
    Line(OnCircle(origin, radius, start), OnCircle(origin, radius, end), color);
}

} // namespace Velmora::DebugExt
