/*
 * Turns pointer events into the DirectionInput component: a press sets it to zero, drags rewrite
 * it as a unit direction times a strength, and release removes it. _referencePosition carries the
 * stick's centre from one event to the next. Init must come first, as it supplies the contexts and
 * config.
 */
#include "game/gameplay/input/DirectionInputDetector.h"

#include "ecsgen/Contexts.h"
#include "engine/core/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/gameplay/input/InputConfig.h"

namespace Velmora {

void DirectionInputDetector::Init(Contexts& contexts, InputConfig& inputConfig) {
    _contexts = &contexts;
    _inputConfig = &inputConfig;
    if (engine::Camera* camera = engine::Camera::Main(GetEngine())) _cameraTransform = &camera->GetSceneObject().GetTransform();
}

float DirectionInputDetector::Density() const { return GetEngine().GetInput().Dpi(); }

void DirectionInputDetector::OnPointerDown(engine::PointerEventData& data) {
    _contexts->input.ReplaceDirectionInput(engine::Vector2(0));
    _referencePosition = data.position;
}

void DirectionInputDetector::OnDrag(engine::PointerEventData& data) {
    if (!_contexts->input.hasDirectionInput()) return;
    const engine::Vector2 d = data.position - _referencePosition;
    const float m = engine::math::Magnitude(d);
    // A finger exactly on the centre has no direction, and dividing by m would be a division by
    // zero.
    if (m == 0) {
        _contexts->input.ReplaceDirectionInput(engine::Vector2(0));
        return;
    }
    const engine::Vector2 u = d / m;
    CheckJosticDrag(u, m);
    // Strength from the distance measured before the centre moved.
    const float s = engine::math::Clamp01(m / (_inputConfig->joystic.size * Density()));
    _contexts->input.ReplaceDirectionInput(u * s);
}

void DirectionInputDetector::OnPointerUp(engine::PointerEventData&) {
    if (_contexts->input.hasDirectionInput()) _contexts->input.RemoveDirectionInput();
}

void DirectionInputDetector::CheckJosticDrag(const engine::Vector2& direction, float magnitude) {
    const float limit = _inputConfig->joystic.dragSize * Density();
    // With dragSize 0.6 and density 100 the limit is 60 pixels; a finger 100 pixels away pulls the
    // centre 40 pixels towards it.
    if (magnitude > limit) _referencePosition += direction * (magnitude - limit);
}

} // namespace Velmora
