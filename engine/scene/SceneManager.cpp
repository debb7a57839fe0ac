#include "engine/scene/SceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/LoadContext.h"
#include "engine/data/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : _engine(engine) {}
SceneManager::~SceneManager() = default;

Scene& SceneManager::CreateScene(const std::string& name) {
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *_scenes.back();
    scene._loaded = true;
    if (!_active) _active = &scene;
    return scene;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : _scenes)
        if (s->Name() == name && s->IsLoaded()) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes)
        if (s->IsLoaded()) out.push_back(s.get());
    return out;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded()) return false;
    _active = scene;
    return true;
}

void SceneManager::LoadNow(const std::string& name) {
    auto file = _engine.Assets().DataRoot() / "scenes" / (name + ".json");
    std::error_code ec;
    if (name.empty() || name.find("..") != std::string::npos || !std::filesystem::is_regular_file(file, ec))
        throw DataError(file.string(), "", fmt::format("scene '{}' does not exist", name));
    nlohmann::json json = ReadJsonFile(file);

    _scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *_scenes.back();
    LoadContext ctx(file.string(), _engine.Types(), &_engine.Assets());
    ObjectBuilder builder(_engine, ctx);
    try {
        if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
            ctx.Fail("a scene file is {\"objects\": [...]}");
        PathScope objects(ctx, std::string_view("objects"));
        for (std::size_t i = 0; i < json["objects"].size(); ++i) {
            PathScope at(ctx, i);
            builder.BuildRoot(json["objects"][i], nullptr, &scene);
        }
        builder.ResolveReferences();
    } catch (...) {
        builder.DestroyBuilt();
        _scenes.erase(std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == &scene; }));
        throw;
    }
    scene._loaded = true;
    if (!_active) _active = &scene;
    BuiltObjects built{&scene, scene.RootObjects()};
    try {
        _engine.RunObjectsBuilt(built);
    } catch (...) {
        // An injection failure leaves nothing half-built behind.
        UnloadNow(scene);
        throw;
    }
    _engine.ActivateBuilt(built.roots);
}

AsyncOperation SceneManager::LoadSceneAdditive(const std::string& name) {
    AsyncOperation op;
    _engine.Scheduler().Post([this, name, op]() mutable {
        try {
            LoadNow(name);
            op.Complete();
        } catch (...) {
            op.Fail(std::current_exception());
        }
    });
    return op;
}

void SceneManager::UnloadNow(Scene& scene) {
    _engine.DestroyImmediateAll(scene.RootObjects());
    scene._loaded = false;
    if (_active == &scene) {
        _active = nullptr;
        for (auto& s : _scenes)
            if (s.get() != &scene && s->IsLoaded()) {
                _active = s.get();
                break;
            }
    }
    _scenes.erase(std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == &scene; }));
}

void SceneManager::UnloadAll() {
    while (!_scenes.empty()) UnloadNow(*_scenes.back());
}

AsyncOperation SceneManager::UnloadScene(const std::string& name) {
    AsyncOperation op;
    _engine.Scheduler().Post([this, name, op]() mutable {
        Scene* scene = GetSceneByName(name);
        if (!scene) {
            op.Fail(std::make_exception_ptr(std::runtime_error(fmt::format("scene '{}' is not loaded", name))));
            return;
        }
        UnloadNow(*scene);
        op.Complete();
    });
    return op;
}

AsyncOperation SceneManager::ReleaseUnusedAssets() {
    AsyncOperation op;
    _engine.Scheduler().Post([this, op]() mutable {
        int released = _engine.Assets().ReleaseUnused();
        if (released > 0) Log::Info("Released {} unused assets", released);
        op.Complete();
    });
    return op;
}

} // namespace engine
