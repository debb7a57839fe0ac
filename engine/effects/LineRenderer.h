#pragma once
// A polyline through `positions` (world space unless `useWorldSpace` is false), coloured and widened
// from its start to its end.

#include <vector>

#include "engine/effects/Renderer.h"
#include "engine/math/Math.h"

namespace engine {

class LineRenderer final : public Renderer {
public:
    // Authored.
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) {
        positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count), Vector3(0));
    }
    // Out-of-range indices are ignored (read as zero).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
};

} // namespace engine
