#pragma once
// Base of everything the engine hands out by reference: scene objects, components and assets.
// Objects are owned by shared pointers inside the engine; other code keeps WeakRef<T> when the
// referent may be destroyed before it (tween targets, pooled objects, authored references).

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class EngineObject : public std::enable_shared_from_this<EngineObject> {
public:
    EngineObject();
    virtual ~EngineObject() = default;
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    // Unique for the process, never reused.
    std::uint64_t InstanceId() const { return _instanceId; }
    // True once the object is torn down: at once for DestroyImmediate, at the end of the frame for
    // Destroy. Until then an object passed to Destroy lives on as usual (it still updates that frame).
    bool IsDestroyed() const { return _destroyed; }

protected:
    void MarkDestroyed() { _destroyed = true; }

private:
    std::uint64_t _instanceId;
    bool _destroyed = false;
};

// Weak reference that reads as null once its object is torn down (IsDestroyed), even before it is freed.
template <typename T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) { Reset(object); }
    void Reset(T* object = nullptr) {
        _raw = object;
        if (object) _weak = static_cast<const EngineObject*>(object)->weak_from_this();
        else _weak.reset();
    }
    T* Get() const {
        auto strong = _weak.lock();
        return strong && !strong->IsDestroyed() ? _raw : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the reference was set and its object is gone.
    bool IsGone() const { return _raw && !Get(); }

private:
    std::weak_ptr<const EngineObject> _weak;
    T* _raw = nullptr;
};

} // namespace engine
