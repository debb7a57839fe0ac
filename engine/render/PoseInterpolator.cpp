/*
 * Keeps the last two fixed-step poses of each watched object and blends them for drawing. Watch
 * seeds a history, Sample shifts it through the fixed-step callback, and Pose reads it between
 * steps. Pose returns false until a Sample has followed Watch, since there is nothing to blend
 * before that.
 */
#include "engine/render/PoseInterpolator.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

PoseInterpolator::PoseInterpolator(Engine& engine) : _engine(engine) {
    _callback = engine.AddFrameCallback(FramePhase::FixedStep, [this] { Sample(); });
}

PoseInterpolator::~PoseInterpolator() { _engine.RemoveFrameCallback(_callback); }

void PoseInterpolator::Watch(SceneObject& object) {
    if (_poses.count(&object)) return;
    History h;
    h.object.Reset(&object);
    h.position = h.previousPosition = object.GetTransform().Position();
    h.rotation = h.previousRotation = object.GetTransform().Rotation();
    h.sampledAt = _engine.GetTime().FixedTime();
    _poses.emplace(&object, h);
}

void PoseInterpolator::Sample() {
    double now = _engine.GetTime().FixedTime();
    for (auto it = _poses.begin(); it != _poses.end();) {
        SceneObject* object = it->second.object.Get();
        if (!object) {
            // Entries whose object is gone leave the map here; erase already returns the next
            // entry, so the iterator must not advance again.
            it = _poses.erase(it);
            continue;
        }
        History& h = it->second;
        h.previousPosition = h.position;
        h.previousRotation = h.rotation;
        h.position = object->GetTransform().Position();
        h.rotation = object->GetTransform().Rotation();
        h.hasPrevious = true;
        h.sampledAt = now;
        ++it;
    }
}

bool PoseInterpolator::Pose(const SceneObject& object, Vector3& position, Quaternion& rotation) const {
    auto it = _poses.find(&object);
    if (it == _poses.end() || !it->second.hasPrevious || !it->second.object) return false;
    const History& h = it->second;
    // The position limit below is squared: 1e-8 stands for a distance of 0.0001.
    const Transform& t = object.GetTransform();
    // Moved since the last sample by something other than the simulation: draw it where it is.
    if (math::SqrMagnitude(t.Position() - h.position) > 1e-8f || math::Angle(t.Rotation(), h.rotation) > 0.01f)
        return false;
    const Time& time = _engine.GetTime();
    double step = time.FixedDeltaTime();
    // With a step of 0.02 and game time 0.005 past the sample, the fraction is 0.25, a quarter of
    // the way to the latest pose. A zero step gives the latest pose.
    double fraction = step > 0 ? (time.GameTimeD() - h.sampledAt) / step : 1.0;
    auto f = static_cast<float>(fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction));
    position = math::LerpUnclamped(h.previousPosition, h.position, f);
    rotation = math::Slerp(h.previousRotation, h.rotation, f);
    return true;
}

} // namespace engine
