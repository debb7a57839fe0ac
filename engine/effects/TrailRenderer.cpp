/*
 * Records a moving object's path as timed points while the component is registered with the
 * effects system, which it joins on enable and leaves on disable.
 */
#include "engine/effects/TrailRenderer.h"

#include <algorithm>

#include "engine/effects/EffectsSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void TrailRenderer::OnEnable() {
    EffectsSystem::Of(GetEngine()).Add(*this);
}
void TrailRenderer::OnDisable() {
    EffectsSystem::Of(GetEngine()).Remove(*this);
}

void TrailRenderer::Tick(float now) {
    // Expiry runs even when not emitting, so an existing trail still fades out. It also comes
    // before the distance test: once the last point expires, a resting object gets a new one.
    _points.erase(
        std::remove_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.time > time; }),
        _points.end());
    if (!emitting) return;
    Vector3 position = GetTransform().Position();
    if (_points.empty() || math::Distance(_points.back().position, position) >= minVertexDistance)
        _points.push_back({position, now});
}

} // namespace engine
