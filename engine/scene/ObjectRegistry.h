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
#include <cstdint>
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
    // `f` for every registered behaviour that is active and enabled. With `method` (a Behaviour::Absent bit
    // of a per-frame method, the one `f` calls) the walk leaves out the behaviours whose class turned out
    // to lack it: each of those methods has its own list, the registered behaviours in their order less
    // those, made again before a walk after a behaviour woke, was compacted away or was found lacking.
    // Behaviours that wake during the walk are visited from the next walk on.
    template <typename F> void ForEachActiveBehaviour(std::uint8_t method, F&& f) {
        if (method == 0) {
            const std::size_t n = _behaviours.size();
            for (std::size_t i = 0; i < n; ++i) {
                Behaviour* b = _behaviours[i];
                if (b && b->IsActiveAndEnabled()) f(*b);
            }
            return;
        }
        if (_methodListsStale && _walks == 0) RebuildMethodLists();
        std::vector<Behaviour*>& list = _methodLists[MethodIndex(method)];
        ++_walks;
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = list[i];
            if (!b || !b->IsActiveAndEnabled()) continue;
            f(*b);
            // Read again: the call may have torn it down (its slot is null then).
            if (list[i] && list[i]->Lacks(method)) _methodListsStale = true;
        }
        --_walks;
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
    void RebuildMethodLists();
    static int MethodIndex(std::uint8_t method) {
        return method == Behaviour::Absent::FixedUpdate ? 0 : method == Behaviour::Absent::Update ? 1 : 2;
    }

    Engine& _engine;
    std::unordered_map<const SceneObject*, std::shared_ptr<SceneObject>> _objects;
    // Torn-down behaviours leave a null slot (Behaviour::_slot, _startSlot), compacted at the end of
    // the frame, so removal is constant time.
    std::vector<Behaviour*> _behaviours;
    std::vector<Behaviour*> _pendingStart;
    bool _behaviourHoles = false;
    // FixedUpdate, Update, LateUpdate (Behaviour::_methodSlots); see ForEachActiveBehaviour.
    std::vector<Behaviour*> _methodLists[3];
    bool _methodListsStale = true;
    int _walks = 0; // walks in progress: the lists are not made again under one
    std::vector<WeakRef<SceneObject>> _destroyObjects;
    std::vector<WeakRef<Component>> _destroyComponents;
    std::vector<Task<>> _deadRoutines;
};

} // namespace engine
