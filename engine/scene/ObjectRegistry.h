#pragma once
// Owns the scene objects of one engine and the lists the frame loop walks: the behaviours that
// woke, the ones still waiting for Start, the objects and components passed to Destroy, and the
// frames of stopped routines. The SceneManager creates it; components reach it through
// `GetEngine().Scenes().Objects()`. Main thread only.
//
// Destruction tears down first (OnDisable of the whole subtree, then OnDestroy of the
// components that woke and OnDetached of all of them) and frees afterwards, so no callback sees a half-freed tree. Every walk is
// iterative: no hierarchy can overflow the stack.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace engine {

class Component;
class Engine;
class SceneObject;

class ObjectRegistry {
public:
    explicit ObjectRegistry(Engine& engine);
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    // A new object, owned here, in no scene and with no parent yet.
    SceneObject& Create(std::string name);
    std::size_t Count() const { return _objects.size(); }

    // End-of-frame destruction; repeats are harmless.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Immediate destruction; an object takes its subtree with it.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);
    // Tears every listed tree down first and only then frees them all (scene unloads).
    void DestroyImmediateAll(const std::vector<SceneObject*>& objects);
    // Destroys whatever is left (engine shutdown).
    void DestroyAll();

    // The frame loop's side. A behaviour is registered once, when it wakes.
    void Register(Behaviour& behaviour);
    // Start of every pending behaviour that is active and enabled now; the others keep waiting.
    // Inline when there is nothing to do: the frame loop asks several times a frame.
    void RunPendingStarts() {
        if (!_pendingStart.empty()) StartPending();
    }
    // `f` for every registered behaviour that is active and enabled, except those known to lack the
    // method `f` calls (`method`, a Behaviour::Absent bit). Behaviours that wake during the walk are
    // visited from the next walk on.
    template <typename F> void ForEachActiveBehaviour(std::uint8_t method, F&& f) {
        const std::size_t n = _behaviours.size();
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = _behaviours[i];
            if (b && !b->Lacks(method) && b->IsActiveAndEnabled()) f(*b);
        }
    }
    // A stopped routine's frame may still be running: it is freed at the end of the frame.
    void FreeAtEndOfFrame(Task<> routine) { _deadRoutines.push_back(std::move(routine)); }
    // Destroys what was passed to Destroy (including what that destruction destroys in turn),
    // frees stopped routines and compacts the lists.
    void EndOfFrame() {
        if (!_destroyObjects.empty() || !_destroyComponents.empty()) ProcessDestroyQueue();
        if (!_deadRoutines.empty()) _deadRoutines.clear();
        if (_behaviourHoles) CompactBehaviours();
    }

private:
    void StartPending();
    void ProcessDestroyQueue();
    void TearDownTree(SceneObject& object);
    void TearDownComponent(Component& component);
    void Unregister(Behaviour& behaviour);
    void FreeTree(SceneObject& object);
    void CompactBehaviours();

    Engine& _engine;
    std::unordered_map<const SceneObject*, std::shared_ptr<SceneObject>> _objects;
    // Torn-down behaviours leave a null slot (Behaviour::_slot, _startSlot), compacted at the end of
    // the frame, so removal is constant time.
    std::vector<Behaviour*> _behaviours;
    std::vector<Behaviour*> _pendingStart;
    bool _behaviourHoles = false;
    std::vector<WeakRef<SceneObject>> _destroyObjects;
    std::vector<WeakRef<Component>> _destroyComponents;
    std::vector<Task<>> _deadRoutines;
};

} // namespace engine
