#pragma once
// Main-thread asynchronous tasks as C++20 coroutines.
//
// A Task<T> is lazy: it starts when awaited (co_await task), when spawned (engine::Spawn) or when a
// behaviour runs it as a routine. An exception thrown inside a task reaches whoever awaits it. A task
// that fails while nobody awaits it (spawned, or started and dropped) is logged as
// "Unhandled error in an asynchronous operation: <what>".
//
// Cancellation: every task runs under the CancelToken of the routine that started it (inherited by
// the tasks it awaits). Stopping a routine cancels its token: the engine drops every wait registered
// under it and destroys the coroutine frames at the end of the frame; nothing of it runs again.
//
// A task nobody owns (spawned, or dropped while running) belongs to the engine it runs in: when that
// engine stops, the frames still waiting are destroyed with every task they await, without running.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Assert.h"

namespace engine {

struct CancelToken {
    bool cancelled = false;
};
using CancelTokenPtr = std::shared_ptr<CancelToken>;

namespace detail {

void ReportUnhandledTaskError(std::exception_ptr error);

class TaskPromiseBase;

// The unfinished frames nobody owns, kept by the engine's scheduler so that it can free them when it
// stops (a frame parked in a wait that never ends would leak). Linked through the promises: adding and
// removing allocate nothing.
class DetachedFrames {
public:
    DetachedFrames() = default;
    DetachedFrames(const DetachedFrames&) = delete;
    DetachedFrames& operator=(const DetachedFrames&) = delete;
    ~DetachedFrames() { DestroyAll(); }

    void Add(TaskPromiseBase& promise, std::coroutine_handle<> frame);
    void Remove(TaskPromiseBase& promise);
    // Destroys every frame on the list, and the frames they awaited (which join the list as their
    // owners go). Nothing is resumed.
    void DestroyAll();
    std::size_t Count() const { return _count; }

    // The list of the engine that runs on this thread now (null without one: such frames are untracked).
    static DetachedFrames*& Current();

private:
    TaskPromiseBase* _first = nullptr;
    std::size_t _count = 0;
};

class TaskPromiseBase {
public:
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto& p = h.promise();
            p._done = true;
            if (p._continuation) return p._continuation;
            if (p._detached) {
                if (p._detachedIn) p._detachedIn->Remove(p);
                if (p._error) ReportUnhandledTaskError(p._error);
                h.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

    const CancelTokenPtr& Token() const { return _token; }
    bool Cancelled() const { return _token && _token->cancelled; }

    std::coroutine_handle<> _continuation;
    CancelTokenPtr _token;
    std::exception_ptr _error;
    bool _started = false;
    bool _done = false;
    bool _detached = false;
    bool _observed = false;

    // On a DetachedFrames list while detached and unfinished.
    DetachedFrames* _detachedIn = nullptr;
    TaskPromiseBase* _prevDetached = nullptr;
    TaskPromiseBase* _nextDetached = nullptr;
    std::coroutine_handle<> _frame;
};

inline void DetachedFrames::Add(TaskPromiseBase& promise, std::coroutine_handle<> frame) {
    promise._detachedIn = this;
    promise._frame = frame;
    promise._prevDetached = nullptr;
    promise._nextDetached = _first;
    if (_first) _first->_prevDetached = &promise;
    _first = &promise;
    ++_count;
}

inline void DetachedFrames::Remove(TaskPromiseBase& promise) {
    if (promise._detachedIn != this) return;
    if (promise._prevDetached) promise._prevDetached->_nextDetached = promise._nextDetached;
    else _first = promise._nextDetached;
    if (promise._nextDetached) promise._nextDetached->_prevDetached = promise._prevDetached;
    promise._detachedIn = nullptr;
    promise._prevDetached = promise._nextDetached = nullptr;
    --_count;
}

template <typename T> class TaskPromise final : public TaskPromiseBase {
public:
    auto get_return_object();
    template <typename U> void return_value(U&& value) { _value.emplace(std::forward<U>(value)); }
    T TakeValue() { return std::move(*_value); }

private:
    std::optional<T> _value;
};

template <> class TaskPromise<void> final : public TaskPromiseBase {
public:
    auto get_return_object();
    void return_void() {}
    void TakeValue() {}
};

} // namespace detail

template <typename T = void> class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : _handle(h) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return _handle && _handle.promise()._done; }
    bool IsFaulted() const { return IsDone() && _handle.promise()._error; }
    std::exception_ptr Error() const { return _handle ? _handle.promise()._error : nullptr; }

    // Starts the task now (it runs until its first wait). Starting twice does nothing.
    void Start(CancelTokenPtr token = {}) {
        VLM_ASSERT(_handle, "starting an empty task");
        auto& p = _handle.promise();
        if (p._started) return;
        p._started = true;
        if (token) p._token = std::move(token);
        _handle.resume();
    }

    // Gives up ownership: the frame frees itself when it finishes, logging a failure.
    void Detach() {
        if (!_handle) return;
        auto h = std::exchange(_handle, {});
        auto& p = h.promise();
        if (p._done) {
            if (p._error && !p._observed) detail::ReportUnhandledTaskError(p._error);
            h.destroy();
            return;
        }
        p._detached = true;
        if (auto* frames = detail::DetachedFrames::Current()) frames->Add(p, h);
    }

    // Awaiting: starts the task under the awaiter's token, resumes the awaiter when it completes and
    // returns its value or rethrows its error.
    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return handle.promise()._done; }
        template <typename P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiter) noexcept {
            auto& p = handle.promise();
            p._continuation = awaiter;
            if (p._started) return std::noop_coroutine();
            p._started = true;
            if constexpr (requires { awaiter.promise().Token(); }) p._token = awaiter.promise().Token();
            return handle;
        }
        T await_resume() {
            auto& p = handle.promise();
            p._observed = true;
            if (p._error) std::rethrow_exception(p._error);
            return p.TakeValue();
        }
    };
    Awaiter operator co_await() noexcept {
        VLM_ASSERT(_handle, "awaiting an empty task");
        return Awaiter{_handle};
    }

private:
    void Release() {
        if (!_handle) return;
        auto& p = _handle.promise();
        if (!p._started || p._done || p.Cancelled()) {
            if (p._done && p._error && !p._observed && !p._continuation) detail::ReportUnhandledTaskError(p._error);
            _handle.destroy();
            _handle = {};
            return;
        }
        // Still running and nobody will await it any more: let it finish on its own.
        Detach();
    }

    Handle _handle;
};

namespace detail {
template <typename T> auto TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline auto TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
} // namespace detail

// Starts a task that nobody awaits; its failure is logged as an unhandled error.
template <typename T> void Spawn(Task<T> task, CancelTokenPtr token = {}) {
    if (!task.Valid()) return;
    task.Start(std::move(token));
    task.Detach();
}

// A task that has already completed.
inline Task<> CompletedTask() { co_return; }

} // namespace engine
