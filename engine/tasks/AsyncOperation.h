#pragma once
// An operation that completes on a later frame (scene load, unload, asset release).
// co_await it from a Task: the awaiter resumes on the main thread when the operation completes
// and gets its error rethrown if it failed.

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() : _state(std::make_shared<State>()) {}

    bool IsDone() const { return _state->done; }
    bool Failed() const { return _state->done && _state->error; }
    std::exception_ptr Error() const { return _state->error; }
    float Progress() const { return _state->done ? 1.0f : 0.0f; }

    // Completes the operation and resumes its awaiters (in the order they awaited).
    void Complete();
    void Fail(std::exception_ptr error);

private:
    struct Waiter {
        std::coroutine_handle<> handle;
        CancelTokenPtr token;
    };
    struct State {
        bool done = false;
        std::exception_ptr error;
        std::vector<Waiter> waiters;
    };
    void ResumeWaiters();
    std::shared_ptr<State> _state;

public:
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        template <typename P> void await_suspend(std::coroutine_handle<P> h) {
            CancelTokenPtr token;
            if constexpr (requires { h.promise().Token(); }) token = h.promise().Token();
            state->waiters.push_back({h, std::move(token)});
        }
        void await_resume() const {
            if (state->error) std::rethrow_exception(state->error);
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_state}; }
};

} // namespace engine
