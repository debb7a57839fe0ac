/*
 * Keeps a queue of weak references to inactive row objects and builds a new one when the queue has
 * nothing usable. SetPrefab must come first, since Create relies on the template and scenes it
 * stores. Destroy feeds the queue that GetOrCreate drains, and Prewarm fills it in advance by
 * creating and immediately pooling.
 */
#include "game/ui/lists/ScrolledListItemFactory.h"

#include "engine/core/Assert.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velmora {

void ScrolledListItemFactory::SetPrefab(std::shared_ptr<engine::Template> prefab, engine::SceneManager& scenes,
                                        engine::Transform* parent) {
    _prefab = std::move(prefab);
    _scenes = &scenes;
    _parent = parent;
}

engine::SceneObject& ScrolledListItemFactory::GetOrCreate() {
    while (!_pool.empty()) {
        engine::SceneObject* object = _pool.front().Get();
        _pool.pop_front();
        if (!object) continue; // destroyed with its scene meanwhile
        // Moving each row to the end makes the sibling order follow the order of the calls,
        // whatever place the row had before.
        object->GetTransform().SetAsLastSibling();
        object->SetActive(true);
        return *object;
    }
    engine::SceneObject& object = Create();
    object.SetActive(true);
    return object;
}

engine::SceneObject& ScrolledListItemFactory::Create() {
    VLM_ASSERT(_prefab && _scenes, "ScrolledListItemFactory: Create before SetPrefab");
    engine::SceneObject& object =
        _container ? engine::di::InstantiateInjected(*_container, *_prefab, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), _parent)
                   : _scenes->Instantiate(*_prefab, _parent);
    _transformsCache[&object] = &object.GetTransform();
    if (_parent && object.GetTransform().Parent() != _parent) object.GetTransform().SetParent(_parent, false);
    object.GetTransform().SetAsLastSibling();
    return object;
}

// Hand over an object once per use: queued twice, it would be given to two items.
void ScrolledListItemFactory::Destroy(engine::SceneObject& object) {
    object.SetActive(false);
    _pool.emplace_back(&object);
}

void ScrolledListItemFactory::Prewarm(int count) {
    for (int i = 0; i < count; ++i) Destroy(Create());
}

} // namespace Velmora
