#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/data/AssetDatabase.h"
#include "engine/data/LoadContext.h"
#include "engine/data/TypeRegistry.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

} // namespace

TaskScheduler& CurrentScheduler() { return Engine::Current().Scheduler(); }

Engine::Engine(EngineConfig config)
    : _config(std::move(config)), _random(_config.seed),
      _types(_config.types ? _config.types : &TypeRegistry::Global()) {
    _previous = g_current;
    g_current = this;
    _time.SetFixedDeltaTime(_config.fixedStep);
    _input.SetScreen(_config.screenSize, _config.dpi);
    Layers::LoadNames(_config.dataRoot / "layers.json");
    _assets = std::make_unique<AssetDatabase>(_config.dataRoot, *_types);
    _scenes = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    _tearingDown = true;
    _scenes->UnloadAll();
    // Objects outside every scene (none in normal use).
    while (!_objects.empty()) {
        SceneObject* any = _objects.begin()->second.get();
        DestroyImmediate(any->GetTransform().Root().GetSceneObject());
    }
    _deadRoutines.clear();
    for (auto it = _moduleOrder.rbegin(); it != _moduleOrder.rend(); ++it) _modules.erase(*it);
    g_current = _previous;
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

SceneObject& Engine::NewObject(std::string name) {
    auto object = std::make_shared<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    _objects.emplace(&ref, std::move(object));
    return ref;
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent, Scene* scene) {
    SceneObject& object = NewObject(std::move(name));
    if (parent) {
        object.GetTransform().SetParent(parent, false);
    } else {
        if (!scene) scene = _scenes->ActiveScene();
        if (!scene) scene = &_scenes->CreateScene("Untitled");
        object._scene = scene;
        scene->AddRoot(&object);
    }
    return object;
}

SceneObject& Engine::Instantiate(const Template& source, Transform* parent,
                                 const std::function<void(SceneObject&)>& beforeAwake) {
    return Instantiate(source, math::Zero, math::Identity(), parent, beforeAwake);
}

SceneObject& Engine::Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent, const std::function<void(SceneObject&)>& beforeAwake) {
    LoadContext ctx(source.SourceFile().empty() ? source.AssetName() : source.SourceFile(), *_types, _assets.get());
    ObjectBuilder builder(*this, ctx);
    Scene* scene = nullptr;
    if (!parent) {
        scene = _scenes->ActiveScene();
        if (!scene) scene = &_scenes->CreateScene("Untitled");
    }
    SceneObject* root = nullptr;
    try {
        root = &builder.BuildRoot(source.Description(), parent, scene);
        builder.ResolveReferences();
    } catch (...) {
        builder.DestroyBuilt();
        throw;
    }
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
    try {
        if (beforeAwake) beforeAwake(*root);
        RunObjectsBuilt(BuiltObjects{nullptr, {root}});
    } catch (...) {
        builder.DestroyBuilt();
        throw;
    }
    ActivateBuilt({root});
    return *root;
}

int Engine::AddObjectsBuiltHook(BuiltHook hook) {
    int id = _nextCallbackId++;
    _builtHooks.emplace_back(id, std::move(hook));
    return id;
}

void Engine::RemoveObjectsBuiltHook(int id) {
    _builtHooks.erase(std::remove_if(_builtHooks.begin(), _builtHooks.end(), [&](auto& h) { return h.first == id; }),
                      _builtHooks.end());
}

void Engine::RunObjectsBuilt(const BuiltObjects& built) {
    auto hooks = _builtHooks;
    for (auto& [id, hook] : hooks) hook(built);
}

void Engine::ActivateBuilt(const std::vector<SceneObject*>& roots) {
    std::vector<WeakRef<SceneObject>> live;
    std::function<void(SceneObject&)> clear = [&](SceneObject& o) {
        o._constructing = false;
        for (Transform* child : o.GetTransform().Children()) clear(child->GetSceneObject());
    };
    for (SceneObject* root : roots) {
        clear(*root);
        live.emplace_back(root);
    }
    for (auto& root : live)
        if (SceneObject* o = root.Get()) o->RefreshSubtree();
}

int Engine::AddFrameCallback(FramePhase phase, std::function<void()> callback) {
    int id = _nextCallbackId++;
    _callbacks.push_back({id, phase, std::move(callback)});
    return id;
}

void Engine::RemoveFrameCallback(int id) {
    for (auto& c : _callbacks)
        if (c.id == id) c.callback = nullptr;
}

void Engine::RunPhase(FramePhase phase) {
    for (std::size_t i = 0; i < _callbacks.size(); ++i) {
        if (_callbacks[i].phase != phase || !_callbacks[i].callback) continue;
        auto callback = _callbacks[i].callback; // may remove itself
        RunGuarded("Frame callback", callback);
    }
}

void Engine::RegisterBehaviour(Behaviour& b) {
    _behaviours.push_back(&b);
    _pendingStart.push_back(&b);
}

template <typename F> void Engine::ForEachBehaviour(F&& f) {
    std::size_t n = _behaviours.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = _behaviours[i];
        if (b && b->IsActiveAndEnabled()) f(*b);
    }
}

void Engine::RunPendingStarts() {
    // Only behaviours that have not started are looked at: a disabled one waits here until enabled.
    std::size_t n = _pendingStart.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = _pendingStart[i];
        if (!b || b->_started) continue;
        if (!b->IsActiveAndEnabled()) {
            _pendingStart[kept++] = b;
            continue;
        }
        b->_started = true;
        RunGuarded("Start", [&] { b->Start(); });
    }
    // Behaviours woken by a Start joined at the end: keep them for the next pass.
    std::size_t added = _pendingStart.size() - n;
    for (std::size_t i = 0; i < added; ++i) _pendingStart[kept + i] = _pendingStart[n + i];
    _pendingStart.resize(kept + added);
}

void Engine::Frame(double unscaledDelta, double realtime) {
    _time.BeginFrame(unscaledDelta, realtime);

    _input.BeginFrame();
    RunPhase(FramePhase::Input);

    while (_time.NextFixedStepDue()) {
        _time.BeginFixedStep();
        RunPendingStarts();
        ForEachBehaviour([](Behaviour& b) { RunGuarded("FixedUpdate", [&] { b.FixedUpdate(); }); });
        RunPhase(FramePhase::FixedStep);
        _scheduler.ResumeFixedStep();
        _time.EndFixedStep();
    }

    RunPendingStarts();
    ForEachBehaviour([](Behaviour& b) { RunGuarded("Update", [&] { b.Update(); }); });
    RunPhase(FramePhase::Update);

    _scheduler.ResumeFrameWaits();

    ForEachBehaviour([](Behaviour& b) { RunGuarded("LateUpdate", [&] { b.LateUpdate(); }); });
    RunPhase(FramePhase::LateUpdate);

    _scheduler.ResumeEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);

    RunPhase(FramePhase::Render);

    ProcessDestroyQueue();
    _deadRoutines.clear();
    _behaviours.erase(std::remove(_behaviours.begin(), _behaviours.end(), nullptr), _behaviours.end());
    _callbacks.erase(std::remove_if(_callbacks.begin(), _callbacks.end(), [](auto& c) { return !c.callback; }),
                     _callbacks.end());
}

void Engine::RaiseApplicationPause(bool paused) {
    ForEachBehaviour([&](Behaviour& b) { RunGuarded("OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}

void Engine::RaiseApplicationFocus(bool focused) {
    ForEachBehaviour([&](Behaviour& b) { RunGuarded("OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
}

void Engine::RaiseApplicationQuit() {
    ForEachBehaviour([](Behaviour& b) { RunGuarded("OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
}

SceneObject* Engine::Find(std::string_view name) const {
    for (Scene* scene : _scenes->LoadedScenes())
        if (SceneObject* o = scene->FindDeep(name)) return o;
    return nullptr;
}

// ---- destruction ----

void Engine::Destroy(SceneObject& object) {
    if (object.IsDestroyed() || object._destroyScheduled) return;
    object._destroyScheduled = true;
    _destroyObjects.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    _destroyComponents.emplace_back(&component);
}

void Engine::ProcessDestroyQueue() {
    // OnDestroy may destroy more: loop until nothing is left.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& c : components)
            if (Component* comp = c.Get()) DestroyImmediate(*comp);
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& o : objects)
            if (SceneObject* obj = o.Get()) DestroyImmediate(*obj);
    }
}

void Engine::TearDownComponent(Component& c) {
    if (c._destroyCalled) return;
    if (c._enabledCalled) {
        c._enabledCalled = false;
        RunGuarded("OnDisable", [&] { c.OnDisable(); });
    }
    c._destroyCalled = true;
    if (c._awoken) RunGuarded("OnDestroy", [&] { c.OnDestroy(); });
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        b->StopAllRoutines();
        std::replace(_behaviours.begin(), _behaviours.end(), b, static_cast<Behaviour*>(nullptr));
        std::replace(_pendingStart.begin(), _pendingStart.end(), b, static_cast<Behaviour*>(nullptr));
    }
    c.MarkDestroyed();
}

void Engine::TearDownObject(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        subtree.push_back(&o);
        for (Transform* child : o.GetTransform().Children()) collect(child->GetSceneObject());
    };
    collect(object);
    for (SceneObject* o : subtree) o->MarkDestroyed();
    for (SceneObject* o : subtree) {
        auto components = o->_components;
        for (auto& c : components)
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                RunGuarded("OnDisable", [&] { c->OnDisable(); });
            }
    }
    for (SceneObject* o : subtree) {
        auto components = o->_components;
        for (auto& c : components) TearDownComponent(*c);
    }
}

void Engine::DestroyImmediate(Component& component) {
    if (component.IsDestroyed()) return;
    TearDownComponent(component);
    auto& list = component.GetSceneObject()._components;
    auto keep = component.shared_from_this(); // freed after it left the list
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; }), list.end());
}

void Engine::DestroyImmediate(SceneObject& object) {
    if (object.IsDestroyed() && !_objects.count(&object)) return;
    if (!object.IsDestroyed()) TearDownObject(object);
    FreeObject(object);
}

void Engine::DestroyImmediateAll(const std::vector<SceneObject*>& list) {
    const std::vector<SceneObject*> objects = list; // the caller's list may be a scene's root list
    for (SceneObject* o : objects)
        if (!o->IsDestroyed()) TearDownObject(*o);
    std::vector<std::shared_ptr<SceneObject>> keep;
    for (SceneObject* o : objects)
        if (auto it = _objects.find(o); it != _objects.end()) keep.push_back(it->second);
    for (auto& o : keep) FreeObject(*o);
}

void Engine::FreeObject(SceneObject& object) {
    Transform& t = object.GetTransform();
    if (t.Parent()) t.DetachFromParent();
    else if (object._scene) object._scene->RemoveRoot(&object);
    object._scene = nullptr;
    std::vector<std::shared_ptr<SceneObject>> doomed;
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        if (auto it = _objects.find(&o); it != _objects.end()) {
            doomed.push_back(it->second);
            _objects.erase(it);
        }
        for (Transform* child : o.GetTransform().Children()) collect(child->GetSceneObject());
    };
    collect(object);
    // Freed here, all together: nothing in the subtree is touched any more.
}

void Engine::DestroyScene(Scene& scene) { _scenes->UnloadNow(scene); }

} // namespace engine
