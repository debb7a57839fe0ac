#pragma once
// The one way scene objects come and go during play. Objects handed out by a pool are told
// "StartPooled" (their binding makes a fresh Game entity) and, when given back, "DestroyPooled"
// (the entity goes); give each hand-out back exactly once — a second return is reported and ignored.
// Two implementations are bound: ObjectPoolManager (the default, one pool per template) and, under
// the id "WorldUI", WorldUIPoolService (world-space UI widgets). Main thread only.

#include <memory>

#include "engine/math/Math.h"

namespace engine {
class SceneObject;
class Template;
} // namespace engine

namespace Velmora {

class PrewarmConfig;

class IObjectPoolService {
public:
    virtual ~IObjectPoolService() = default;

    // An active instance of the template at that world position and rotation. A null template is a
    // programming error (std::invalid_argument).
    virtual engine::SceneObject& Create(const std::shared_ptr<engine::Template>& prefab,
                                        const engine::Vector3& position,
                                        const engine::Quaternion& rotation) = 0;
    // The same at the origin with the identity rotation.
    virtual engine::SceneObject& Create(const std::shared_ptr<engine::Template>& prefab) = 0;
    // Gives a handed-out instance back; objects that no pool made are destroyed.
    virtual void Destroy(engine::SceneObject& object) = 0;
    // Makes the number of idle instances of the template equal to `count`.
    virtual void Prewarm(const std::shared_ptr<engine::Template>& prefab, int count) = 0;
    // Prewarm for each record of the list, in list order; a record without a template is reported and
    // skipped.
    virtual void Prewarm(const PrewarmConfig& config);
    // Ends every idle instance.
    virtual void Clear() = 0;
    // Takes back every handed-out instance that still hangs under its pool.
    virtual void Clean() = 0;
};

} // namespace Velmora
