#pragma once
// A callable with an identity, so that an event can remove exactly what was added:
//   Callback<bool>(&OnPause)                  a free function: equal to any Callback of that function
//   Callback<bool>(this, &View::OnPause)      a method: equal for the same object and the same method
//   Callback<bool> cb([&](bool p) { ... })    a callable object: equal only to copies of `cb`
// Calling an empty Callback is a programmer error. The target of a method Callback must outlive it
// (or be removed from every event before it goes away).

#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Assert.h"

namespace Velmora {

template <typename... Args> class Callback {
public:
    Callback() = default;

    Callback(void (*function)(Args...)) : _thunk(&CallFunction) {
        VLM_ASSERT(function, "a Callback of a null function");
        Store(function);
    }

    // `target` may be of a class derived from the method's class.
    template <typename T, typename C>
        requires std::derived_from<T, C>
    Callback(T* target, void (C::*method)(Args...))
        : _target(static_cast<C*>(target)), _thunk(&CallMethod<C>) {
            VLM_ASSERT(target && method, "a Callback needs an object and a method");
            Store(method);
    }

    template <typename T, typename C>
        requires std::derived_from<T, C>
    Callback(const T* target, void (C::*method)(Args...) const)
        : _target(static_cast<const C*>(target)), _thunk(&CallConstMethod<C>) {
            VLM_ASSERT(target && method, "a Callback needs an object and a method");
            Store(method);
    }

    template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, Callback> && std::invocable<std::remove_cvref_t<F>&, Args...>)
    Callback(F&& callable)
        : _thunk(&CallCallable),
          _callable(std::make_shared<std::function<void(Args...)>>(std::forward<F>(callable))) {}

    void operator()(Args... args) const {
        VLM_ASSERT(_thunk, "calling an empty Callback");
        _thunk(*this, args...);
    }

    explicit operator bool() const { return _thunk != nullptr; }

    bool operator==(const Callback& other) const {
        return _thunk == other._thunk && _target == other._target && _callable == other._callable &&
               std::memcmp(_pointer, other._pointer, sizeof(_pointer)) == 0;
    }

private:
    using Thunk = void (*)(const Callback&, Args...);

    template <typename P> void Store(P pointer) {
        static_assert(sizeof(P) <= sizeof(_pointer), "pointer to member too large for a Callback");
        std::memcpy(_pointer, &pointer, sizeof(P));
    }
    template <typename P> P Load() const {
        P pointer;
        std::memcpy(&pointer, _pointer, sizeof(P));
        return pointer;
    }

    static void CallFunction(const Callback& self, Args... args) { self.Load<void (*)(Args...)>()(args...); }
    template <typename C> static void CallMethod(const Callback& self, Args... args) {
        auto* target = static_cast<C*>(const_cast<void*>(self._target));
        (target->*self.Load<void (C::*)(Args...)>())(args...);
    }
    template <typename C> static void CallConstMethod(const Callback& self, Args... args) {
        auto* target = static_cast<const C*>(self._target);
        (target->*self.Load<void (C::*)(Args...) const>())(args...);
    }
    static void CallCallable(const Callback& self, Args... args) { (*self._callable)(args...); }

    const void* _target = nullptr;
    // The function or member-function pointer, byte for byte (unused bytes stay zero for equality).
    alignas(std::max_align_t) unsigned char _pointer[2 * sizeof(void*)] = {};
    Thunk _thunk = nullptr;
    std::shared_ptr<std::function<void(Args...)>> _callable;
};

} // namespace Velmora
