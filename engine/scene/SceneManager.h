#pragma once
// The scenes of one engine and the objects in them. Loads scenes additively by name from
// data/scenes/<name>.json, unloads them, keeps the active scene (where new root objects go), and
// creates, instantiates, finds and destroys objects. Loads and unloads finish at the waits point of
// a later frame; await the returned operation. A missing or malformed scene, a name that is not a
// plain name inside the scenes folder (absolute, "..") and a scene that is already loaded make the
// load fail with an error naming the scene and the file; nothing of it stays loaded.
//
// Ownership: the objects live in its ObjectRegistry; scene loads and instantiations go through its
// SceneBuilder (one transaction: build, resolve, objects-built hooks, wake). Main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/tasks/AsyncOperation.h"

namespace engine {

class Component;
class Engine;
class Scene;
class SceneObject;
class Template;
class Transform;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // ---- scenes ----
    AsyncOperation LoadSceneAdditive(const std::string& name);
    AsyncOperation UnloadScene(const std::string& name);
    AsyncOperation ReleaseUnusedAssets();

    // A scene made in code, loaded and empty (tests, the engine's default scene).
    Scene& CreateScene(const std::string& name);
    Scene* GetSceneByName(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;
    Scene* ActiveScene() const { return _active; }
    // False when the scene is not loaded.
    bool SetActiveScene(Scene* scene);

    // Builds the scene now (used by the operations above and by tests that need no frame).
    void LoadNow(const std::string& name);
    void UnloadNow(Scene& scene);
    void UnloadAll();

    // ---- objects ----
    // New roots go into `scene` (null: the active scene). The object is live at once.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
    // Builds a copy of a template. `beforeAwake` runs once the whole copy exists, before any of its
    // behaviours wakes (the injection container uses it); the objects-built hooks run too.
    SceneObject& Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr,
                             const std::function<void(SceneObject&)>& beforeAwake = {});
    SceneObject& Instantiate(const Template& source, Transform* parent = nullptr,
                             const std::function<void(SceneObject&)>& beforeAwake = {});
    // Destroys at the end of the frame (Destroy) or now (DestroyImmediate). Repeats are harmless.
    void Destroy(SceneObject& object) { _objects.Destroy(object); }
    void Destroy(Component& component) { _objects.Destroy(component); }
    void DestroyImmediate(SceneObject& object) { _objects.DestroyImmediate(object); }
    void DestroyImmediate(Component& component) { _objects.DestroyImmediate(component); }
    // First object with that name in any loaded scene (depth first), or null.
    SceneObject* Find(std::string_view name) const;
    std::size_t ObjectCount() const { return _objects.Count(); }

    // Hooks run between "objects built" and "woken" for scene loads and instantiations.
    int AddObjectsBuiltHook(SceneBuilder::BuiltHook hook) {
        return _builder.AddObjectsBuiltHook(std::move(hook));
    }
    void RemoveObjectsBuiltHook(int id) { _builder.RemoveObjectsBuiltHook(id); }

    ObjectRegistry& Objects() { return _objects; }
    SceneBuilder& Builder() { return _builder; }

    // Unloads every scene and destroys every object left (engine shutdown, before its modules go).
    void Shutdown();

    // data/scenes/<name>.json, or a DataError for a name outside that folder or a missing file (a
    // list of levels checks its scenes up front with it).
    std::filesystem::path SceneFile(const std::string& name) const;

private:
    Scene& ActiveOrDefaultScene();
    void Forget(Scene& scene);

    Engine& _engine;
    ObjectRegistry _objects;
    SceneBuilder _builder{_objects};
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
};

} // namespace engine
