/*
 * Hands out and takes back instances of one template, reusing idle ones before making more. _pool
 * keeps the order of return and _idle the ids of the same objects, so Recycle and TakeOldestIdle
 * update both together. The queue holds weak references: an idle object destroyed elsewhere leaves
 * a dead entry until a take reaches it. The template and container must be set before the first
 * instance is made.
 */
#include "game/common/pooling/ObjectPool.h"

#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/data/Template.h"
#include "engine/di/SceneContext.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/pooling/PoolMessages.h"

namespace Velmora {

int ObjectPool::Count() const {
    int count = 0;
    // Dead entries are skipped: three queued with one destroyed elsewhere gives 2.
    for (const auto& object : _pool)
        if (object) ++count;
    return count;
}

bool ObjectPool::IsIdle(const engine::SceneObject& object) const {
    return _idle.count(object.InstanceId()) != 0;
}

void ObjectPool::Reserve(int count, InstanceMap& instance2pool) {
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& instance = Instantiate(engine::Vector3{0}, engine::Quaternion{1, 0, 0, 0}, true);
        instance2pool[instance.InstanceId()] = this;
    }
}

engine::SceneObject& ObjectPool::Instantiate(const engine::Vector3& position,
                                             const engine::Quaternion& rotation, bool reserve) {
    // Reserving bypasses the queue; otherwise each pass would take back the instance just queued
    // instead of adding one.
    engine::SceneObject* instance = reserve ? nullptr : TakeOldestIdle();
    if (instance) {
        engine::Transform& t = instance->GetTransform();
        t.SetPosition(position);
        t.SetRotation(rotation);
        t.SetParent(&GetTransform(), false);
        instance->SetActive(true);
    } else {
        instance = &CreateInstance(position, rotation);
        if (reserve) Recycle(*instance);
        instance->GetTransform().SetParent(&GetTransform(), false);
        ++_highWaterMark;
    }
    // A reserved instance waits idle without an entity; it hears "StartPooled" when handed out.
    if (!reserve) instance->SendMessage(StartPooledMessage);
    return *instance;
}

engine::SceneObject& ObjectPool::CreateInstance(const engine::Vector3& position,
                                                const engine::Quaternion& rotation) {
    VLM_ASSERT(_prefab, "ObjectPool '{}' has no template", GetSceneObject().Name());
    return engine::di::InstantiateInjected(*_diContainer, *_prefab, position, rotation);
}

void ObjectPool::Recycle(engine::SceneObject& object) {
    if (object.IsDestroyed()) return;
    // The insert doubles as the check: it fails for an id already idle, before any message is sent
    // or a second queue entry is made.
    if (!_idle.insert(object.InstanceId()).second) {
        engine::Log::Error(
            "ObjectPool '{}': '{}' was returned while already idle; the second return is ignored",
            GetSceneObject().Name(), object.Name());
        return;
    }
    object.SendMessage(DestroyPooledMessage);
    object.SetActive(false);
    object.GetTransform().SetParent(&GetTransform(), false);
    _pool.emplace_back(&object);
}

engine::SceneObject* ObjectPool::TakeOldestIdle() {
    while (!_pool.empty()) {
        engine::SceneObject* object = _pool.front().Get();
        _pool.pop_front();
        if (!object) continue; // destroyed by someone else while idle
        _idle.erase(object->InstanceId());
        return object;
    }
    return nullptr;
}

void ObjectPool::Clear() {
    while (engine::SceneObject* object = TakeOldestIdle())
        GetEngine().Scenes().Destroy(*object);
}

void ObjectPool::Clean() {
    // Walks its own copy of the list, because Recycle re-parents children while the loop runs.
    std::vector<engine::Transform*> children = GetTransform().Children();
    for (engine::Transform* child : children) {
        engine::SceneObject& object = child->GetSceneObject();
        // Idle instances are inactive children, so this test keeps them from being returned twice.
        if (object.ActiveSelf() && !object.IsDestroyed()) Recycle(object);
    }
}

void ObjectPool::Remove(int count) {
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* object = TakeOldestIdle();
        if (!object) return;
        GetEngine().Scenes().Destroy(*object);
        // Lowered per instance actually destroyed: Remove(8) with 5 idle lowers it by 5, then
        // stops.
        --_highWaterMark;
    }
}

} // namespace Velmora
