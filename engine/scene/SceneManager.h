#pragma once
// Loads scenes additively by name from data/scenes/<name>.json, unloads them, and keeps the
// active scene (where new root objects go). Loads and unloads finish at the waits point of a later
// frame; await the returned operation. A missing or malformed scene makes the load fail with an
// error naming the scene and the file; nothing of it stays loaded.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/AsyncOperation.h"

namespace engine {

class Engine;
class Scene;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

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

private:
    Engine& _engine;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
};

} // namespace engine
