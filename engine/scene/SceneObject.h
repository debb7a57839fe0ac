#pragma once
// A named object of a scene with a transform, a layer, an active flag and components.
// Created and destroyed only through the SceneManager (CreateObject, Instantiate, Destroy) or by
// scene loading; its ObjectRegistry owns it. Keep WeakRef<SceneObject> when it may go away before you.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Engine;
class Scene;

class SceneObject final : public EngineObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    Engine& GetEngine() const { return *_engine; }
    Scene* GetScene() const;
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // Activation. An object is active in the hierarchy when it and all its ancestors are active.
    // Activating wakes behaviours that never woke (Awake, then OnEnable); deactivating disables them.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Components. Add returns the new component, attached and (if the object is live) woken.
    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        static_cast<Component&>(ref)._typeId = component_types::IdOf<T>();
        AttachComponent(std::move(c));
        return ref;
    }
    Component& AttachComponent(std::shared_ptr<Component> component);
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // Lookups by type go through ComponentCast (a table read per component, no RTTI compares).
    template <typename T> T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <typename T> void GetComponents(std::vector<T*>& out) const {
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Self first, then the subtree depth first. Inactive objects are skipped unless asked for.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const SceneObject& o) { return (found = o.GetComponent<T>()) != nullptr; });
        return found;
    }
    template <typename T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            o.GetComponents(out);
            return false;
        });
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // Self first, then each ancestor.
    template <typename T> T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->Parent())
            if (auto* c = t->GetSceneObject().GetComponent<T>()) return c;
        return nullptr;
    }

    // Messages by method name. Every component of the object (SendMessage) or of its whole subtree
    // (BroadcastMessage) gets OnMessage(method); nobody is required to handle it.
    void SendMessage(std::string_view method);
    void BroadcastMessage(std::string_view method);

    // Bumped by every change of an active flag, a parent, a sibling order, a component list or a
    // component's enabled flag, in any object: the UI layout pass runs again only after one.
    static std::uint64_t StructureVersion() { return s_structureVersion; }
    static void NoteStructureChange() { ++s_structureVersion; }

    // Visits the object and its whole subtree, depth first, parents before children, without
    // recursion (hierarchies may be deep). `f` must not change the hierarchy: collect first.
    template <typename F> void ForEachInSubtree(F&& f) {
        std::vector<Transform*> stack{&_transform};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            f(t->GetSceneObject());
            const auto& children = t->Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
        }
    }

private:
    // Self, then the subtree depth first, skipping inactive subtrees unless `includeInactive`, until
    // `stop` returns true. A loop, not a recursion.
    template <typename F> void VisitSubtree(bool includeInactive, F&& stop) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        std::vector<const Transform*> stack{&_transform};
        while (!stack.empty()) {
            const SceneObject& o = stack.back()->GetSceneObject();
            stack.pop_back();
            if (!includeInactive && !o._activeSelf) continue;
            if (stop(o)) return;
            const auto& children = o._transform.Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
        }
    }

    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class ObjectBuilder;
    friend class ObjectRegistry;
    friend class SceneBuilder;

    int RootIndex() const;
    // Makes every kept "active in the hierarchy" stale (a parent went or came).
    static void NoteHierarchyChange();
    void AfterParentChange(Scene* previousScene);
    void OnHierarchyActivationMaybeChanged(bool wasActive);
    // Runs the lifecycle (awake/enable/disable) of the subtree for its current activation.
    void RefreshSubtree();
    // Leaves its parent or its scene's root list (just before it is freed).
    void Unlink();

    static constexpr std::size_t NoRootSlot = static_cast<std::size_t>(-1);
    inline static std::uint64_t s_structureVersion = 0;

    Engine* _engine;
    Scene* _scene = nullptr;             // the scene of its root
    std::size_t _rootSlot = NoRootSlot;  // its place in the scene's root list while a root
    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    mutable bool _activeInHierarchy = true;
    mutable std::uint64_t _activeSeenAt = ~std::uint64_t{0}; // the hierarchy change it was worked out at
    bool _constructing = false; // set while a scene or template is being built and injected
    bool _destroyScheduled = false;
    Transform _transform{*this};
    std::vector<std::shared_ptr<Component>> _components;
};

} // namespace engine
