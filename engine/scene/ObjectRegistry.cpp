/*
 * Keeps scene objects alive in a map of shared pointers keyed by address, while the frame loop
 * reaches behaviours through vectors of raw pointers. Each behaviour stores its own index in those
 * vectors, so removal just writes a null, and code that moves entries must write the new index
 * back. Destroy only queues weak references; ProcessDestroyQueue later drains them through the
 * same DestroyImmediate calls that serve direct destruction. Those run the callbacks while the
 * memory is still held, and only then drop the object or component from its owner.
 */
#include "engine/scene/ObjectRegistry.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
constexpr std::size_t NoSlot = static_cast<std::size_t>(-1); // Behaviour's "in no list"
}

ObjectRegistry::ObjectRegistry(Engine& engine) : _engine(engine) {}

ObjectRegistry::~ObjectRegistry() {
    // Runs in the destructor body because teardown callbacks still use the map and the lists,
    // which are members and die after it.
    DestroyAll();
}

SceneObject& ObjectRegistry::Create(std::string name) {
    auto object = std::make_shared<SceneObject>(_engine, std::move(name));
    SceneObject& ref = *object;
    _objects.emplace(&ref, std::move(object));
    return ref;
}

// ---- the frame loop's lists ----

void ObjectRegistry::Register(Behaviour& b) {
    b._slot = _behaviours.size();
    _behaviours.push_back(&b);
    // The new behaviour joins the per-method lists at the next rebuild, which waits until no walk
    // is in progress.
    _methodListsStale = true;
    b._startSlot = _pendingStart.size();
    _pendingStart.push_back(&b);
}

void ObjectRegistry::Unregister(Behaviour& b) {
    if (b._slot != NoSlot) {
        // Nulled rather than erased, so the indices held by other behaviours and by a walk in
        // progress stay valid.
        _behaviours[b._slot] = nullptr;
        b._slot = NoSlot;
        _behaviourHoles = true;
    }
    for (int m = 0; m < 3; ++m) {
        if (b._methodSlots[m] == NoSlot) continue;
        _methodLists[m][b._methodSlots[m]] = nullptr;
        b._methodSlots[m] = NoSlot;
    }
    if (b._startSlot != NoSlot) {
        _pendingStart[b._startSlot] = nullptr;
        b._startSlot = NoSlot;
    }
}

void ObjectRegistry::StartPending() {
    // Only behaviours that have not started are looked at: a disabled one waits here until enabled.
    const std::size_t n = _pendingStart.size();
    // Compacts in place: `kept` never passes `i`, so no unread entry is overwritten. With [A
    // disabled, null, C enabled, D disabled], A keeps slot 0, C starts, D moves to slot 1 and the
    // list shrinks to 2. If C's Start wakes E, E is appended at 4 and ends in slot 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = _pendingStart[i];
        if (!b) continue;
        if (!b->IsActiveAndEnabled()) {
            b->_startSlot = kept;
            _pendingStart[kept++] = b;
            continue;
        }
        // Cleared before Start runs, so a behaviour torn down by its own Start does not null a
        // pending slot that now belongs to another.
        b->_startSlot = NoSlot;
        b->_started = true;
        RunGuarded("Start", [&] { b->Start(); });
    }
    // Behaviours woken by a Start joined at the end: keep them for the next pass.
    for (std::size_t i = n; i < _pendingStart.size(); ++i) {
        Behaviour* b = _pendingStart[i];
        if (b) b->_startSlot = kept;
        // Nulls are carried along here too; the next pass skips them.
        _pendingStart[kept++] = b;
    }
    _pendingStart.resize(kept);
}

void ObjectRegistry::CompactBehaviours() {
    std::size_t kept = 0;
    for (Behaviour* b : _behaviours) {
        if (!b) continue;
        b->_slot = kept;
        _behaviours[kept++] = b;
    }
    _behaviours.resize(kept);
    _behaviourHoles = false;
    // The method lists still hold nulls for the removed behaviours; a rebuild drops them.
    _methodListsStale = true;
}

void ObjectRegistry::RebuildMethodLists() {
    // The order must match MethodIndex and `_methodSlots`: 0, 1, 2.
    const std::uint8_t methods[3] = {Behaviour::Absent::FixedUpdate, Behaviour::Absent::Update,
                                     Behaviour::Absent::LateUpdate};
    for (int m = 0; m < 3; ++m) {
        auto& list = _methodLists[m];
        list.clear();
        for (Behaviour* b : _behaviours) {
            if (!b) continue;
            if (b->Lacks(methods[m])) {
                // Without this, Unregister would null an entry of the rebuilt list through an old
                // index.
                b->_methodSlots[m] = NoSlot;
                continue;
            }
            b->_methodSlots[m] = list.size();
            list.push_back(b);
        }
    }
    _methodListsStale = false;
}

// ---- destruction ----

void ObjectRegistry::Destroy(SceneObject& object) {
    if (object.IsDestroyed() || object._destroyScheduled) return;
    object._destroyScheduled = true;
    _destroyObjects.emplace_back(&object);
}

void ObjectRegistry::Destroy(Component& component) {
    // Unlike objects, components have no scheduled flag and may be queued twice; the second entry
    // does nothing, since the component is destroyed by then.
    if (component.IsDestroyed()) return;
    _destroyComponents.emplace_back(&component);
}

void ObjectRegistry::ProcessDestroyQueue() {
    // OnDestroy may destroy more: loop until nothing is left.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // Taken into a local so that a callback calling Destroy appends to the member, not to the
        // vector being walked. The outer loop picks up those additions.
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

void ObjectRegistry::TearDownComponent(Component& c) {
    if (c._destroyCalled) return;
    // For a whole tree the flag was already cleared by the disable pass in TearDownTree, so
    // OnDisable is not repeated here.
    if (c._enabledCalled) {
        c._enabledCalled = false;
        RunGuarded("OnDisable", [&] { c.OnDisable(); });
    }
    c._destroyCalled = true;
    if (c._awoken) RunGuarded("OnDestroy", [&] { c.OnDestroy(); });
    RunGuarded("OnDetached", [&] { c.OnDetached(); });
    if (auto* b = ComponentCast<Behaviour>(&c)) {
        b->StopAllRoutines();
        Unregister(*b);
    }
    c.MarkDestroyed();
}

void ObjectRegistry::TearDownTree(SceneObject& object) {
    SceneObject::NoteStructureChange();
    std::vector<SceneObject*> subtree;
    // Collected first because ForEachInSubtree forbids hierarchy changes during the visit, and the
    // callbacks below may make them.
    object.ForEachInSubtree([&](SceneObject& o) { subtree.push_back(&o); });
    for (SceneObject* o : subtree)
        o->MarkDestroyed();
    for (SceneObject* o : subtree) {
        // A copy, since callbacks may change the component list; its shared pointers also keep the
        // components alive through the loop.
        auto components = o->_components;
        for (auto& c : components)
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                RunGuarded("OnDisable", [&] { c->OnDisable(); });
            }
    }
    for (SceneObject* o : subtree) {
        auto components = o->_components;
        for (auto& c : components)
            TearDownComponent(*c);
    }
}

void ObjectRegistry::DestroyImmediate(Component& component) {
    if (component.IsDestroyed()) return;
    TearDownComponent(component);
    SceneObject::NoteStructureChange();
    auto& list = component.GetSceneObject()._components;
    auto keep = component.shared_from_this(); // freed after it left the list
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; }),
               list.end());
}

void ObjectRegistry::DestroyImmediate(SceneObject& object) {
    if (object.IsDestroyed() && !_objects.count(&object)) return;
    if (!object.IsDestroyed()) TearDownTree(object);
    FreeTree(object);
}

void ObjectRegistry::DestroyImmediateAll(const std::vector<SceneObject*>& list) {
    const std::vector<SceneObject*> objects = list; // the caller's list may be a scene's root list
    // Every tree is torn down before one is freed, so a callback in the first can still reach
    // objects in the last.
    for (SceneObject* o : objects)
        if (!o->IsDestroyed()) TearDownTree(*o);
    std::vector<std::shared_ptr<SceneObject>> keep;
    keep.reserve(objects.size());
    for (SceneObject* o : objects)
        if (auto it = _objects.find(o); it != _objects.end()) keep.push_back(it->second);
    for (auto& o : keep)
        FreeTree(*o);
}

void ObjectRegistry::DestroyAll() {
    // Objects outside every scene (none in normal use); scenes were unloaded before.
    while (!_objects.empty()) {
        // Which object comes first is arbitrary, so the climb to its root takes the whole tree at
        // once. The map is read afresh each round because freeing erases entries and callbacks may
        // create objects.
        SceneObject* any = _objects.begin()->second.get();
        DestroyImmediate(any->GetTransform().Root().GetSceneObject());
    }
    _deadRoutines.clear();
}

void ObjectRegistry::FreeTree(SceneObject& object) {
    // Must come first: otherwise the parent or the scene's root list would keep a pointer to freed
    // memory.
    object.Unlink();
    std::vector<std::shared_ptr<SceneObject>> doomed;
    object.ForEachInSubtree([&](SceneObject& o) {
        if (auto it = _objects.find(&o); it != _objects.end()) {
            // Ownership moves to `doomed` because the walk reads an object's children after this
            // callback returns; erasing the entry alone could free the object too early.
            doomed.push_back(std::move(it->second));
            _objects.erase(it);
        }
    });
    // Freed here, all together: nothing in the subtree is touched any more.
}

} // namespace engine
