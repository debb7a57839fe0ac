/*
 * Builds the runtime's parts in dependency order, drives them one frame at a time and takes them
 * down again. The current engine is one shared pointer: the constructor puts the new engine there
 * and remembers the previous one, which the destructor restores, so engine lifetimes must nest.
 * Within a frame, control passes between behaviours, phase callbacks and the scheduler's waits.
 * Callbacks may be added or removed from inside a callback, because removal just empties the entry
 * and the list is compacted once the frame's phases are over.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Guarded.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

} // namespace

TaskScheduler& CurrentScheduler() {
    return Engine::Current().Scheduler();
}

Engine::Engine(EngineConfig config)
    : _config(std::move(config)), _random(_config.seed),
      _types(_config.types ? _config.types : &TypeRegistry::Global()) {
    _previous = g_current;
    g_current = this;
    _time.SetFixedDeltaTime(_config.fixedStep);
    _input.SetScreen(_config.screenSize, _config.dpi);
    _input.SetSafeArea(_config.safeArea);
    Layers::LoadNames(_config.dataRoot / "layers.json");
    // Assets() dereferences this pointer, so the database has to exist before SceneManager is
    // handed the engine.
    _assets = std::make_unique<AssetDatabase>(_config.dataRoot, *_types);
    _scenes = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // Spawned tasks still waiting go first, while everything they point at is alive.
    _scheduler.Stop();
    // Objects next: their teardown may still use the modules.
    _scenes->Shutdown();
    // Reverse creation order: GetModule records a module after its constructor returns, so if A's
    // constructor fetches B, the list reads B, A and A is destroyed first, while B still exists.
    for (auto it = _moduleOrder.rbegin(); it != _moduleOrder.rend(); ++it)
        _modules.erase(*it);
    g_current = _previous;
}

Engine& Engine::Current() {
    VLM_ASSERT(g_current, "no engine is running");
    return *g_current;
}

Engine* Engine::CurrentOrNull() {
    return g_current;
}

int Engine::AddFrameCallback(FramePhase phase, std::function<void()> callback) {
    int id = _nextCallbackId++;
    _callbacks.push_back({id, phase, std::move(callback)});
    return id;
}

void Engine::RemoveFrameCallback(int id) {
    // Emptied, not erased: RunPhase may be walking the list by index, and an erase would shift the
    // next callback into a slot already passed. An unknown id changes nothing.
    for (auto& c : _callbacks)
        if (c.id == id) c.callback = nullptr;
}

void Engine::RunPhase(FramePhase phase) {
    // The size is read again on every pass, so a callback registered by another for the same phase
    // still runs in this one; an index also survives the reallocation that would invalidate an
    // iterator.
    for (std::size_t i = 0; i < _callbacks.size(); ++i) {
        if (_callbacks[i].phase != phase || !_callbacks[i].callback) continue;
        auto callback = _callbacks[i].callback; // may remove itself
        RunGuarded("Frame callback", callback);
    }
}

void Engine::Frame(double unscaledDelta, double realtime) {
    ObjectRegistry& objects = _scenes->Objects();
    _time.BeginFrame(unscaledDelta, realtime);

    _input.BeginFrame();
    RunPhase(FramePhase::Input);

    while (_time.NextFixedStepDue()) {
        _time.BeginFixedStep();
        objects.RunPendingStarts();
        objects.ForEachActiveBehaviour(Behaviour::Absent::FixedUpdate,
                                       [](Behaviour& b) { RunGuarded("FixedUpdate", [&] { b.FixedUpdate(); }); });
        RunPhase(FramePhase::FixedStep);
        _scheduler.ResumeFixedStep();
        _time.EndFixedStep();
    }

    objects.RunPendingStarts();
    objects.ForEachActiveBehaviour(Behaviour::Absent::Update, [](Behaviour& b) { RunGuarded("Update", [&] { b.Update(); }); });
    RunPhase(FramePhase::Update);

    _scheduler.ResumeFrameWaits();

    objects.ForEachActiveBehaviour(Behaviour::Absent::LateUpdate,
                                   [](Behaviour& b) { RunGuarded("LateUpdate", [&] { b.LateUpdate(); }); });
    RunPhase(FramePhase::LateUpdate);

    _scheduler.ResumeEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);

    RunPhase(FramePhase::Render);

    objects.EndOfFrame();
    _callbacks.erase(
        std::remove_if(_callbacks.begin(), _callbacks.end(), [](auto& c) { return !c.callback; }),
        _callbacks.end());
}

void Engine::RaiseApplicationPause(bool paused) {
    if (_applicationObserver) _applicationObserver->OnApplicationEvent(paused ? "pause" : "resume");
    _scenes->Objects().ForEachActiveBehaviour(
        0, [&](Behaviour& b) { RunGuarded("OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}

void Engine::RaiseApplicationFocus(bool focused) {
    if (_applicationObserver) _applicationObserver->OnApplicationEvent(focused ? "focus" : "blur");
    _scenes->Objects().ForEachActiveBehaviour(
        0, [&](Behaviour& b) { RunGuarded("OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
}

// Unlike pause and focus, quitting is not reported to the observer, and this call does not set the
// flag behind QuitRequested().
void Engine::RaiseApplicationQuit() {
    _scenes->Objects().ForEachActiveBehaviour(
        0, [](Behaviour& b) { RunGuarded("OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
}

} // namespace engine
