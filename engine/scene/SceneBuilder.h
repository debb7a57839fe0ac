#pragma once
// The one build transaction of scene loads and instantiations:
//   1. build every root tree "under construction" (nothing wakes)
//   2. resolve the object references of the file
//   3. the caller's preparation (placement, its own injection)
//   4. the objects-built hooks (the injection container injects every behaviour here)
//   5. activate: the built trees wake (Awake, OnEnable) in order
// A failure in steps 1–4 destroys whatever was built and rethrows; nothing of it stays behind.
// Owned by the SceneManager. Main thread only.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class LoadContext;
class ObjectBuilder;
class ObjectRegistry;
class Scene;
class SceneObject;

// What a scene load or an instantiation has built, before any behaviour woke.
struct BuiltObjects {
    Scene* scene = nullptr;          // the scene being loaded, or null for an instantiation
    std::vector<SceneObject*> roots; // the built roots
};

class SceneBuilder {
public:
    explicit SceneBuilder(ObjectRegistry& objects) : _objects(objects) {}

    // Hooks run between "objects built" and "woken", in the order they were added.
    using BuiltHook = std::function<void(const BuiltObjects&)>;
    int AddObjectsBuiltHook(BuiltHook hook);
    void RemoveObjectsBuiltHook(int id);

    // Runs the transaction above. `buildRoots` builds the roots with the given builder (reading
    // from `ctx`); `prepare` runs once every reference is resolved. `scene` is the scene being
    // loaded (null for an instantiation). Returns the built roots, awake.
    std::vector<SceneObject*>
    Build(LoadContext& ctx, Scene* scene, const std::function<void(ObjectBuilder&)>& buildRoots,
          const std::function<void(const std::vector<SceneObject*>&)>& prepare = {});

private:
    void RunObjectsBuilt(const BuiltObjects& built);
    static void Activate(const std::vector<SceneObject*>& roots);

    ObjectRegistry& _objects;
    int _nextHookId = 1;
    std::vector<std::pair<int, BuiltHook>> _hooks;
};

} // namespace engine
