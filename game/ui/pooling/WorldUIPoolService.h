#pragma once
// The world-space UI widget pool (bound under the id "WorldUI"): one first-in first-out queue for
// every template. Returned widgets stay active and in place under "World UI Pool" and are only made
// invisible (group opacity 0); a hand-out takes the oldest queued widget, whatever template it came
// from, where it is, and makes it visible again. Only when the queue is empty is the requested
// template instantiated. A widget returned while already queued is reported and ignored.
//
// The "World UI Pool" object is made in the active scene of `scenes` when the service is constructed.

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_set>

#include "engine/core/Object.h"
#include "game/common/pooling/IObjectPoolService.h"
// Injected by type: complete here.
#include "engine/scene/SceneManager.h"
#include "game/ecs/binding/ComponentCache.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace Velmora {

class WorldUIPoolService final : public IObjectPoolService {
public:
    WorldUIPoolService(ComponentCache& componentCache, engine::SceneManager& scenes);

    engine::SceneObject& Create(const std::shared_ptr<engine::Template>& prefab,
                                const engine::Vector3& position, const engine::Quaternion& rotation) override;
    engine::SceneObject& Create(const std::shared_ptr<engine::Template>& prefab) override;
    void Destroy(engine::SceneObject& object) override;
    void Prewarm(const std::shared_ptr<engine::Template>& prefab, int count) override;
    using IObjectPoolService::Prewarm;
    void Clear() override;
    void Clean() override;

    // The "World UI Pool" object (null once it was destroyed).
    engine::SceneObject* Root() const { return _root.Get(); }
    // Widgets waiting in the queue.
    int Count() const;

private:
    engine::SceneObject* TakeOldest();
    void SetOpacity(engine::SceneObject& widget, float alpha);

    engine::WeakRef<engine::SceneObject> _root;
    std::deque<engine::WeakRef<engine::SceneObject>> _pool;
    std::unordered_set<std::uint64_t> _queued;
    ComponentCache& _componentCache;
    engine::SceneManager& _scenes;
};

} // namespace Velmora
