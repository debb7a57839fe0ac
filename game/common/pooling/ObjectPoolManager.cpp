/*
 * Routes requests by two maps: template to pool for Create and Prewarm, instance id to pool for
 * Destroy. GetPool makes a missing pool, injects it and gives it its template before use.
 * Instances enter the id map through Create or the pool's Reserve, and an id that is not found
 * there means the object is destroyed instead of pooled. Pools are held weakly, as scene objects
 * that can be destroyed elsewhere.
 */
#include "game/common/pooling/ObjectPoolManager.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/pooling/PrewarmConfig.h"

namespace Velmora {

ObjectPool& ObjectPoolManager::GetPool(const std::shared_ptr<engine::Template>& prefab) {
    VLM_ASSERT(prefab, "ObjectPoolManager: no template given");
    if (ObjectPool* pool = FindPool(*prefab)) return *pool;
    engine::Engine& engine = _rootTransform->GetSceneObject().GetEngine();
    engine::SceneObject& object = engine.Scenes().CreateObject(prefab->AssetName() + " Pool");
    auto& pool = object.AddComponent<ObjectPool>();
    // Must come before the first instance is made, since the pool creates instances through the
    // injected container.
    _diContainer.InjectObject(pool);
    pool.SetPrefab(prefab);
    // Keeping the world placement leaves the pool at the origin, so instances parented to it with
    // their local values stay where they were placed.
    object.GetTransform().SetParent(_rootTransform, true);
    // The raw pointer is a sound key while the pool lives, because the pool shares ownership of
    // the template. If the pool was destroyed, this replaces its dead entry.
    _prefab2pool[prefab.get()] = &pool;
    _pools.emplace_back(&pool);
    return pool;
}

ObjectPool* ObjectPoolManager::FindPool(const engine::Template& prefab) const {
    auto it = _prefab2pool.find(&prefab);
    // Null also when the pool existed but has been destroyed, which makes GetPool build a new one.
    return it == _prefab2pool.end() ? nullptr : it->second.Get();
}

std::vector<ObjectPool*> ObjectPoolManager::Pools() const {
    std::vector<ObjectPool*> pools;
    for (const auto& pool : _pools)
        if (pool) pools.push_back(pool.Get());
    return pools;
}

engine::SceneObject& ObjectPoolManager::Create(const std::shared_ptr<engine::Template>& prefab,
                                               const engine::Vector3& position,
                                               const engine::Quaternion& rotation) {
    ObjectPool& pool = GetPool(prefab);
    engine::SceneObject& instance = pool.Instantiate(position, rotation, false);
    // Needed for a newly created instance; for a reused one it writes the same pool again.
    _instance2pool[instance.InstanceId()] = &pool;
    return instance;
}

engine::SceneObject& ObjectPoolManager::Create(const std::shared_ptr<engine::Template>& prefab) {
    return Create(prefab, engine::Vector3{0}, engine::Quaternion{1, 0, 0, 0});
}

void ObjectPoolManager::Destroy(engine::SceneObject& object) {
    auto it = _instance2pool.find(object.InstanceId());
    if (it != _instance2pool.end())
        if (ObjectPool* pool = it->second.Get()) {
            pool->Recycle(object);
            return;
        }
    // Also reached when the instance's pool no longer exists.
    object.GetEngine().Scenes().Destroy(object);
}

void ObjectPoolManager::Prewarm(const std::shared_ptr<engine::Template>& prefab, int count) {
    _isPrewarming = true;
    try {
        ObjectPool& pool = GetPool(prefab);
        int idle = pool.Count();
        // With a count of 8, 3 idle instances lead to 5 reserved, and 10 idle lead to 2 removed.
        // Handed-out instances do not count.
        if (idle < count)
            pool.Reserve(count - idle, _instance2pool);
        else if (idle > count)
            pool.Remove(idle - count);
    } catch (...) {
        // Reset here too, so a failed prewarm does not leave IsPrewarming() true.
        _isPrewarming = false;
        throw;
    }
    _isPrewarming = false;
}

void ObjectPoolManager::Clear() {
    engine::Log::Info("Clear");
    for (ObjectPool* pool : Pools())
        pool->Clear();
    _rootTransform->GetSceneObject().GetEngine().Scenes().ReleaseUnusedAssets();
}

void ObjectPoolManager::Clean() {
    for (ObjectPool* pool : Pools())
        pool->Clean();
}

} // namespace Velmora
