#pragma once
// Template parts of the object-reference codec that need the scene object type.

#include "engine/scene/SceneObject.h"

namespace engine {

template <typename T> nlohmann::json ObjectRefCodec<T>::Write(T* v) {
    if (!v) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) return v->Name();
    else if constexpr (std::is_same_v<T, Transform>) return v->GetSceneObject().Name();
    else return v->GetSceneObject().Name();
}

template <typename T> template <typename C> C* ObjectRefCodec<T>::FindComponentForField(SceneObject* object) {
    return object ? object->template GetComponent<C>() : nullptr;
}

} // namespace engine
