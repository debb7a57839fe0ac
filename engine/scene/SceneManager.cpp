/*
 * Owns an engine's scenes and drives loading, unloading and object creation. The methods returning
 * an AsyncOperation post a task to the scheduler; for scenes that task calls LoadNow or UnloadNow,
 * which do the work synchronously. LoadNow registers the scene as not loaded, fills it through the
 * builder and marks it loaded just before the hooks run, so lookups by name skip it until then.
 * Unloading destroys the objects first, then drops the Scene and picks another active one if
 * needed.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : _engine(engine), _objects(engine) {}
SceneManager::~SceneManager() {
    Shutdown();
}

void SceneManager::Shutdown() {
    UnloadAll();
    // Comes after the scenes are gone and takes the objects that belonged to none of them.
    _objects.DestroyAll();
}

Scene& SceneManager::CreateScene(const std::string& name) {
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *_scenes.back();
    scene._loaded = true;
    // The first scene becomes active by itself; later ones need SetActiveScene or the active one's
    // unload.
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

std::filesystem::path SceneManager::SceneFile(const std::string& name) const {
    const auto folder = _engine.Assets().DataRoot() / "scenes";
    const std::filesystem::path relative(name);
    // Only names inside the scenes folder: no absolute paths, no way up, nothing odd.
    bool inside = !name.empty() && relative.is_relative() && !relative.has_root_name() &&
                  name.find_first_of(std::string_view("\\\0", 2)) == std::string::npos;
    // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : relative)
        if (part == ".." || part == ".") inside = false;
    if (!inside)
        throw DataError((folder / "").string(), "",
                        fmt::format("'{}' is not a scene name (a name inside the scenes folder)", name));
    // Appending to the string keeps dots in the name: "level.1" gives "level.1.json". A name with
    // a slash, such as "ui/menu", reaches a subfolder.
    auto file = folder / (name + ".json");
    // With an error code, a file system error reads as "not a regular file" and ends in the
    // DataError below instead of a filesystem exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw DataError(file.string(), "", fmt::format("scene '{}' does not exist", name));
    return file;
}

void SceneManager::LoadNow(const std::string& name) {
    auto file = SceneFile(name);
    // Two scenes of one name would make every lookup by name ambiguous (and unload the wrong one).
    if (GetSceneByName(name))
        throw DataError(file.string(), "", fmt::format("scene '{}' is already loaded", name));
    // Read before the scene is registered, so an unreadable file leaves nothing to undo.
    nlohmann::json json = ReadJsonFile(file);

    _scenes.push_back(std::make_unique<Scene>(name));
    // The reference survives growth of _scenes, since the vector holds pointers and the Scene
    // itself stays put.
    Scene& scene = *_scenes.back();
    LoadContext ctx(file.string(), _engine.Types(), &_engine.Assets());
    auto buildRoots = [&](ObjectBuilder& builder) {
        if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
            ctx.Fail("a scene file is {\"objects\": [...]}");
        PathScope objects(ctx, std::string_view("objects"));
        for (std::size_t i = 0; i < json["objects"].size(); ++i) {
            PathScope at(ctx, i);
            builder.BuildRoot(json["objects"][i], nullptr, &scene);
        }
    };
    // The hooks see a loaded scene (the injection container looks for its parent scene by name).
    auto markLoaded = [&](const std::vector<SceneObject*>&) {
        scene._loaded = true;
        if (!_active) _active = &scene;
    };
    try {
        _builder.Build(ctx, &scene, buildRoots, markLoaded);
    } catch (...) {
        // Whatever a hook added to the scene goes with it.
        _objects.DestroyImmediateAll(scene.RootObjects());
        // Comes last because it frees the scene whose root list the line above reads.
        Forget(scene);
        throw;
    }
}

AsyncOperation SceneManager::LoadSceneAdditive(const std::string& name) {
    AsyncOperation op;
    // The name is captured by value: the task runs after this call has returned, when the caller's
    // string may be gone.
    _engine.Scheduler().Post([this, name, op]() mutable {
        try {
            LoadNow(name);
            op.Complete();
        } catch (...) {
            // Hands the error to whoever awaits the operation instead of letting it escape into
            // the scheduler.
            op.Fail(std::current_exception());
        }
    });
    return op;
}

void SceneManager::UnloadNow(Scene& scene) {
    // The objects go while the Scene still exists, because a root being unlinked calls back into
    // its scene to leave the root list.
    _objects.DestroyImmediateAll(scene.RootObjects());
    Forget(scene);
}

// Frees the scene, so the reference is dead afterwards. If it was active, the earliest loaded
// scene left takes over: with [A, B, C] and B active, A becomes active. With none left, the active
// scene is null.
void SceneManager::Forget(Scene& scene) {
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
    // Each pass removes one scene, newest first, until the list is empty.
    while (!_scenes.empty())
        UnloadNow(*_scenes.back());
}

AsyncOperation SceneManager::UnloadScene(const std::string& name) {
    AsyncOperation op;
    _engine.Scheduler().Post([this, name, op]() mutable {
        // Looked up when the task runs, not when it was posted, so no Scene pointer is held across
        // the wait.
        Scene* scene = GetSceneByName(name);
        if (!scene) {
            op.Fail(
                std::make_exception_ptr(std::runtime_error(fmt::format("scene '{}' is not loaded", name))));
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

// ---- objects ----

Scene& SceneManager::ActiveOrDefaultScene() {
    // CreateScene also makes the new scene active when there is none, so the next call returns the
    // same "Untitled".
    return _active ? *_active : CreateScene("Untitled");
}

SceneObject& SceneManager::CreateObject(std::string name, Transform* parent, Scene* scene) {
    SceneObject& object = _objects.Create(std::move(name));
    // A parent wins over `scene`: a child belongs to the scene of its root.
    if (parent)
        object.GetTransform().SetParent(parent, false);
    else
        (scene ? *scene : ActiveOrDefaultScene()).AdoptRoot(object);
    return object;
}

SceneObject& SceneManager::Instantiate(const Template& source, Transform* parent,
                                       const std::function<void(SceneObject&)>& beforeAwake) {
    return Instantiate(source, math::Zero, math::Identity(), parent, beforeAwake);
}

SceneObject& SceneManager::Instantiate(const Template& source, const Vector3& position,
                                       const Quaternion& rotation, Transform* parent,
                                       const std::function<void(SceneObject&)>& beforeAwake) {
    LoadContext ctx(source.SourceFile().empty() ? source.AssetName() : source.SourceFile(), _engine.Types(),
                    &_engine.Assets());
    // Null under a parent, which also avoids creating a default scene that the copy would not use.
    Scene* scene = parent ? nullptr : &ActiveOrDefaultScene();
    // The null here tells the hooks this is an instantiation; the scene for the new root goes to
    // BuildRoot instead.
    auto roots = _builder.Build(
        ctx, nullptr, [&](ObjectBuilder& builder) { builder.BuildRoot(source.Description(), parent, scene); },
        [&](const std::vector<SceneObject*>& built) {
            // The lambda above builds exactly one root, so the front is the whole copy. It is
            // placed before beforeAwake, the hooks and Awake, which therefore see the final
            // position.
            SceneObject& root = *built.front();
            root.GetTransform().SetPosition(position);
            root.GetTransform().SetRotation(rotation);
            if (beforeAwake) beforeAwake(root);
        });
    return *roots.front();
}

// Scenes are searched in the order they were added, so the earliest one wins when a name occurs in
// several.
SceneObject* SceneManager::Find(std::string_view name) const {
    for (auto& scene : _scenes)
        if (scene->IsLoaded())
            if (SceneObject* o = scene->FindDeep(name)) return o;
    return nullptr;
}

} // namespace engine
