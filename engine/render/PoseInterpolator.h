#pragma once
// Smooth drawing of simulated bodies: physics moves dynamic bodies only at fixed steps (50 Hz), which
// stutters at other frame rates. The interpolator samples each watched body's world pose after every
// fixed step and the renderer draws it between the last two samples, at the fraction of the step that
// game time has run past the last one (one step behind, never ahead of the simulation). A body moved by
// code between steps (a teleport) is drawn where it is, and its history starts again. It is an engine
// module (engine.GetModule<PoseInterpolator>()), so it lives exactly as long as the engine it samples.

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;

class PoseInterpolator final : public EngineModule {
public:
    explicit PoseInterpolator(Engine& engine);
    ~PoseInterpolator() override;
    PoseInterpolator(const PoseInterpolator&) = delete;
    PoseInterpolator& operator=(const PoseInterpolator&) = delete;

    // Starts sampling the object (repeats are harmless); its first sample is its pose now.
    void Watch(SceneObject& object);
    // Samples every watched object (the fixed-step callback calls it).
    void Sample();
    // Where to draw the object now; false when it is not watched or has no history yet.
    bool Pose(const SceneObject& object, Vector3& position, Quaternion& rotation) const;
    std::size_t WatchedCount() const { return _poses.size(); }

private:
    struct History {
        WeakRef<SceneObject> object;
        Vector3 previousPosition{0}, position{0};
        Quaternion previousRotation{1, 0, 0, 0}, rotation{1, 0, 0, 0};
        double sampledAt = 0;
        bool hasPrevious = false;
    };
    Engine& _engine;
    int _callback = 0;
    std::unordered_map<const SceneObject*, History> _poses;
};

} // namespace engine
