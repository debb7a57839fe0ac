/*
 * Builds object trees asleep, lets the caller and the registered hooks work on them, then wakes
 * them. Build passes one BuiltObjects through these stages; an exception before Activate makes the
 * builder destroy its objects and reaches the caller unchanged.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

int SceneBuilder::AddObjectsBuiltHook(BuiltHook hook) {
    int id = _nextHookId++;
    _hooks.emplace_back(id, std::move(hook));
    return id;
}

void SceneBuilder::RemoveObjectsBuiltHook(int id) {
    _hooks.erase(std::remove_if(_hooks.begin(), _hooks.end(), [&](auto& h) { return h.first == id; }),
                 _hooks.end());
}

void SceneBuilder::RunObjectsBuilt(const BuiltObjects& built) {
    auto hooks = _hooks; // a hook may add or remove hooks
    for (auto& [id, hook] : hooks)
        hook(built);
}

std::vector<SceneObject*>
SceneBuilder::Build(LoadContext& ctx, Scene* scene, const std::function<void(ObjectBuilder&)>& buildRoots,
                    const std::function<void(const std::vector<SceneObject*>&)>& prepare) {
    ObjectBuilder builder(_objects, ctx);
    BuiltObjects built{scene, {}};
    try {
        buildRoots(builder);
        builder.ResolveReferences();
        built.roots = builder.Roots();
        if (prepare) prepare(built.roots);
        RunObjectsBuilt(built);
    } catch (...) {
        builder.DestroyBuilt();
        throw;
    }
    // Outside the try: once behaviours start waking, the builder no longer rolls anything back.
    Activate(built.roots);
    return built.roots;
}

void SceneBuilder::Activate(const std::vector<SceneObject*>& roots) {
    std::vector<WeakRef<SceneObject>> live;
    live.reserve(roots.size());
    for (SceneObject* root : roots) {
        // The flag is cleared on all roots before the first one wakes, because RefreshSubtree
        // skips objects under construction and a waking behaviour may reach into a later root.
        root->ForEachInSubtree([](SceneObject& o) { o._constructing = false; });
        live.emplace_back(root);
    }
    // A waking behaviour may destroy a later root.
    for (auto& root : live)
        if (SceneObject* o = root.Get()) o->RefreshSubtree();
}

} // namespace engine
