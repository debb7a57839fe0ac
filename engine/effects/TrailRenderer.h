#pragma once
// A ribbon behind a moving object. While emitting and active, the effects system adds the object's world
// position once it moved `minVertexDistance` from the last point, and drops points older than `time`
// seconds (scaled game time). Deactivating the object keeps the points; Clear() drops them.

#include <vector>

#include "engine/effects/Renderer.h"
#include "engine/math/Math.h"

namespace engine {

class TrailRenderer final : public Renderer {
public:
    struct Point {
        Vector3 position;
        float time; // game time it was added at
    };

    // Authored.
    float time = 5;
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    bool emitting = true;

    const std::vector<Point>& Points() const { return _points; }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    void Clear() { _points.clear(); }
    // One frame of the trail at game time `now`; called by the effects system.
    void Tick(float now);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Point> _points;
};

} // namespace engine
