#pragma once
// Makes and recycles the element objects of a scrolled list from its element template. Recycled
// objects wait, inactive, in a queue and are handed out oldest first, moved to the last sibling place.
// New ones are built through the injection container when there is one (so their behaviours are
// injected) and put under `parent`. A new instance per consumer.

#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/data/Template.h"

namespace engine {
class SceneManager;
class SceneObject;
class Transform;
namespace di {
class Container;
}
} // namespace engine

namespace Velmora {

class ScrolledListItemFactory {
public:
    ScrolledListItemFactory() = default;
    explicit ScrolledListItemFactory(engine::di::Container& container) : _container(&container) {}

    void SetPrefab(std::shared_ptr<engine::Template> prefab, engine::SceneManager& scenes, engine::Transform* parent);
    engine::SceneObject& GetOrCreate();
    engine::SceneObject& Create();
    void Prewarm(int count);
    void Destroy(engine::SceneObject& object);

    std::size_t Pooled() const { return _pool.size(); }
    std::size_t Created() const { return _transformsCache.size(); }

private:
    engine::di::Container* _container = nullptr;
    engine::SceneManager* _scenes = nullptr;
    engine::Transform* _parent = nullptr;
    std::shared_ptr<engine::Template> _prefab;
    std::deque<engine::WeakRef<engine::SceneObject>> _pool;
    std::unordered_map<const engine::SceneObject*, engine::Transform*> _transformsCache;
};

} // namespace Velmora
