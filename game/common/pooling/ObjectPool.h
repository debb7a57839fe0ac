#pragma once
// The pool of one template: a scene object (named after the template + " Pool") under the pool root,
// parent of every instance it made, with a first-in first-out queue of idle (inactive) instances.
// Made and injected by ObjectPoolManager; its container injects every new instance.
//
// Hand-out (Instantiate): the oldest idle instance is placed at the position and rotation,
// re-parented under the pool and activated; when none is idle a new one is instantiated and
// injected. Either way it is then told "StartPooled". Return (Recycle): "DestroyPooled", deactivate,
// back under the pool (its user may have moved it), to the back of the queue. Returning an instance
// that is already idle is reported and ignored, so no instance is ever handed out twice.
// Reserved instances (Reserve, for prewarming) are created, told "DestroyPooled" and queued idle;
// they are told "StartPooled" only when handed out, so no idle instance holds an entity.

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class SceneObject;
class Template;
} // namespace engine

namespace Velmora {

class ObjectPool final : public engine::Behaviour, public engine::di::Injectable<ObjectPool> {
public:
    // Every instance a pool made or reserved, by instance id, to its pool.
    using InstanceMap = std::unordered_map<std::uint64_t, engine::WeakRef<ObjectPool>>;

    void Init(engine::di::Container& container) { _diContainer = &container; }

    const std::shared_ptr<engine::Template>& Prefab() const { return _prefab; }
    void SetPrefab(std::shared_ptr<engine::Template> prefab) { _prefab = std::move(prefab); }
    // Idle instances in the queue.
    int Count() const;
    // Instances created and not removed.
    int HighWaterMark() const { return _highWaterMark; }
    // True while `object` waits in the queue.
    bool IsIdle(const engine::SceneObject& object) const;

    // Creates `count` idle instances and records them in `instance2pool`.
    void Reserve(int count, InstanceMap& instance2pool);
    engine::SceneObject& Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                                     bool reserve);
    void Recycle(engine::SceneObject& object);
    // Destroys every idle instance (HighWaterMark keeps counting them).
    void Clear();
    // Recycles every active direct child; instances parented elsewhere by their users stay as they are.
    void Clean();
    // Destroys up to `count` idle instances, oldest first.
    void Remove(int count);

private:
    engine::SceneObject* TakeOldestIdle();
    engine::SceneObject& CreateInstance(const engine::Vector3& position, const engine::Quaternion& rotation);

    engine::di::Container* _diContainer = nullptr;
    std::shared_ptr<engine::Template> _prefab;
    std::deque<engine::WeakRef<engine::SceneObject>> _pool;
    std::unordered_set<std::uint64_t> _idle;
    int _highWaterMark = 0;
};

} // namespace Velmora
