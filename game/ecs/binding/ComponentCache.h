#pragma once
// Engine components per scene object, found once and then served from memory (objects that come
// and go through pools are searched only the first time). Entries are kept for the whole run; an
// entry whose component was destroyed since is looked up again.

#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Velmora {

class ComponentCache final {
public:
    // The cached component of type T (null when null was cached), else GetAndCacheComponent.
    template <typename T> T* GetComponent(engine::SceneObject& object) {
        auto& entries = _cache[object.InstanceId()];
        auto it = entries.find(typeid(T));
        if (it != entries.end() && !it->second.IsGone()) return static_cast<T*>(it->second.Get());
        return GetAndCacheComponent<T>(object);
    }
    // Caches the object's own component of type T (null when it has none).
    template <typename T> void CacheComponent(engine::SceneObject& object) {
        CacheComponent<T>(object, object.GetComponent<T>());
    }
    template <typename T> void CacheComponent(engine::SceneObject& object, T* component) {
        static_assert(std::is_base_of_v<engine::Component, T>);
        _cache[object.InstanceId()][typeid(T)] = engine::WeakRef<engine::Component>(component);
    }
    // Looks the component up on the object, caches it and returns it.
    template <typename T> T* GetAndCacheComponent(engine::SceneObject& object) {
        T* component = object.GetComponent<T>();
        CacheComponent<T>(object, component);
        return component;
    }

    // Number of objects with entries.
    std::size_t Size() const { return _cache.size(); }

private:
    std::unordered_map<std::uint64_t, std::unordered_map<std::type_index, engine::WeakRef<engine::Component>>>
        _cache;
};

} // namespace Velmora
