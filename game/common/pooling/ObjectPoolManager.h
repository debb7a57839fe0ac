#pragma once
// The default IObjectPoolService: one ObjectPool per template, made on first use under the pool root
// (a scene transform, injected into this class only) and kept for the whole run.
//
// Create hands out an instance of the template's pool; Destroy gives an instance back to the pool
// that made it and destroys (at the end of the frame) any object no pool made. Prewarm counts idle
// instances only: it reserves the missing ones or removes the surplus. Clear ends every idle
// instance and asks the engine to release assets nothing uses any more; Clean takes back every
// handed-out instance still hanging under its pool (the game does it on every level request).

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/common/pooling/ObjectPool.h"

namespace engine {
class Transform;
}

namespace Velmora {

class ObjectPoolManager final : public IObjectPoolService {
public:
    // `container` injects new pools and, through them, their instances.
    ObjectPoolManager(engine::Transform& rootTransform, engine::di::Container& container)
        : _rootTransform(&rootTransform), _diContainer(container) {}

    engine::SceneObject& Create(const std::shared_ptr<engine::Template>& prefab,
                                const engine::Vector3& position, const engine::Quaternion& rotation) override;
    engine::SceneObject& Create(const std::shared_ptr<engine::Template>& prefab) override;
    void Destroy(engine::SceneObject& object) override;
    void Prewarm(const std::shared_ptr<engine::Template>& prefab, int count) override;
    using IObjectPoolService::Prewarm;
    void Clear() override;
    void Clean() override;

    // Every pool, in the order they were made.
    std::vector<ObjectPool*> Pools() const;
    // The template's pool, or null before its first use.
    ObjectPool* FindPool(const engine::Template& prefab) const;
    bool IsPrewarming() const { return _isPrewarming; }

private:
    ObjectPool& GetPool(const std::shared_ptr<engine::Template>& prefab);

    std::unordered_map<const engine::Template*, engine::WeakRef<ObjectPool>> _prefab2pool;
    std::vector<engine::WeakRef<ObjectPool>> _pools;
    ObjectPool::InstanceMap _instance2pool;
    engine::Transform* _rootTransform;
    engine::di::Container& _diContainer;
    bool _isPrewarming = false;
};

} // namespace Velmora
