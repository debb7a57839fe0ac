/*
 * Recycles widgets through a queue of weak references, _pool, paired with a set of instance ids,
 * _queued. Destroy adds to both and TakeOldest removes from both, so a change to one has to be
 * matched in the other. Hiding and showing go through SetOpacity alone.
 */
#include "game/ui/pooling/WorldUIPoolService.h"

#include <vector>

#include "engine/core/Assert.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/pooling/PrewarmConfig.h"

namespace Velmora {

// Uses the parameter, not _scenes: _root is declared first and so is initialized before that
// member.
WorldUIPoolService::WorldUIPoolService(ComponentCache& componentCache, engine::SceneManager& scenes)
    : _root(&scenes.CreateObject("World UI Pool")), _componentCache(componentCache), _scenes(scenes) {}

engine::SceneObject& WorldUIPoolService::Create(const std::shared_ptr<engine::Template>& prefab,
                                                const engine::Vector3& position,
                                                const engine::Quaternion& rotation) {
    // A reused widget ignores position and rotation, so the caller has to place it. The template
    // is checked only when a new widget is needed.
    if (engine::SceneObject* widget = TakeOldest()) {
        SetOpacity(*widget, 1);
        return *widget;
    }
    VLM_ASSERT(prefab, "WorldUIPoolService: no template given");
    engine::SceneObject& widget = _scenes.Instantiate(*prefab, position, rotation);
    if (engine::SceneObject* root = _root.Get()) widget.GetTransform().SetParent(&root->GetTransform(), true);
    return widget;
}

engine::SceneObject& WorldUIPoolService::Create(const std::shared_ptr<engine::Template>& prefab) {
    return Create(prefab, engine::Vector3{0}, engine::Quaternion{1, 0, 0, 0});
}

void WorldUIPoolService::Destroy(engine::SceneObject& object) {
    if (object.IsDestroyed()) return;
    if (!_queued.insert(object.InstanceId()).second) {
        engine::Log::Error(
            "WorldUIPoolService: '{}' was returned while already queued; the second return is ignored",
            object.Name());
        return;
    }
    SetOpacity(object, 0);
    _pool.emplace_back(&object);
}

// All widgets are taken before any is returned; otherwise each Create would get the previous one
// back. With 2 queued and a count of 3, it reuses those 2, instantiates 1 and leaves 3 queued.
void WorldUIPoolService::Prewarm(const std::shared_ptr<engine::Template>& prefab, int count) {
    std::vector<engine::SceneObject*> created;
    for (int i = 0; i < count; ++i)
        created.push_back(&Create(prefab));
    for (engine::SceneObject* widget : created)
        Destroy(*widget);
}

// Empties the queue without destroying anything: the widgets stay in the scene, hidden.
void WorldUIPoolService::Clear() {
    while (engine::SceneObject* widget = TakeOldest())
        SetOpacity(*widget, 0);
}

void WorldUIPoolService::Clean() {
    engine::SceneObject* root = _root.Get();
    if (!root) return;
    std::vector<engine::Transform*> children = root->GetTransform().Children();
    for (engine::Transform* child : children) {
        engine::SceneObject& widget = child->GetSceneObject();
        // Queued widgets are skipped, as returning them again would log an error.
        if (!_queued.count(widget.InstanceId())) Destroy(widget);
    }
}

int WorldUIPoolService::Count() const {
    int count = 0;
    // Skips widgets destroyed while queued, so the result can be below the queue's length.
    for (const auto& widget : _pool)
        if (widget) ++count;
    return count;
}

engine::SceneObject* WorldUIPoolService::TakeOldest() {
    while (!_pool.empty()) {
        engine::SceneObject* widget = _pool.front().Get();
        _pool.pop_front();
        if (!widget) continue; // destroyed by someone else while queued
        _queued.erase(widget->InstanceId());
        return widget;
    }
    return nullptr;
}

void WorldUIPoolService::SetOpacity(engine::SceneObject& widget, float alpha) {
    auto* group = _componentCache.GetComponent<engine::CanvasGroup>(widget);
    if (!group) {
        engine::Log::Error("WorldUIPoolService: widget '{}' has no CanvasGroup to show or hide",
                           widget.Name());
        return;
    }
    group->alpha = alpha;
}

} // namespace Velmora
