#pragma once
// Awaitable waits for tasks and routines. They use the current engine's scheduler, so they are
// awaited only on the main thread while an engine exists.
//   co_await NextFrame();                 // resumes in the next frame, after Update
//   co_await EndOfFrame();                // after this frame's LateUpdate
//   co_await NextFixedStep();             // after the next fixed step's FixedUpdate
//   co_await WaitForSeconds(1.5f);        // scaled game time: never ends while the time scale is 0
//   co_await WaitForSecondsRealtime(1);   // real time: ends whatever the time scale
//   co_await WaitUntil([&]{ return ready; });

#include <coroutine>
#include <functional>

#include "engine/tasks/TaskScheduler.h"

namespace engine {

TaskScheduler& CurrentScheduler();

namespace detail {

template <typename P> CancelTokenPtr TokenOf(std::coroutine_handle<P> h) {
    if constexpr (requires { h.promise().Token(); }) return h.promise().Token();
    else return {};
}

template <typename Derived> struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    template <typename P> void await_suspend(std::coroutine_handle<P> h) {
        TaskScheduler::Entry e{h, TokenOf(h), 0, {}};
        // A stopped routine finishing its last step parks nowhere; its frame is freed later.
        if (e.token && e.token->cancelled) return;
        static_cast<Derived*>(this)->Park(CurrentScheduler(), std::move(e));
    }
};

} // namespace detail

struct NextFrame : detail::WaitBase<NextFrame> {
    void Park(TaskScheduler& s, TaskScheduler::Entry e) { s.WaitNextFrame(std::move(e)); }
};

struct EndOfFrame : detail::WaitBase<EndOfFrame> {
    void Park(TaskScheduler& s, TaskScheduler::Entry e) { s.WaitEndOfFrame(std::move(e)); }
};

struct NextFixedStep : detail::WaitBase<NextFixedStep> {
    void Park(TaskScheduler& s, TaskScheduler::Entry e) { s.WaitNextFixedStep(std::move(e)); }
};

struct WaitForSeconds : detail::WaitBase<WaitForSeconds> {
    explicit WaitForSeconds(double s) : seconds(s) {}
    void Park(TaskScheduler& s, TaskScheduler::Entry e) { s.WaitScaled(std::move(e), seconds); }
    double seconds;
};

struct WaitForSecondsRealtime : detail::WaitBase<WaitForSecondsRealtime> {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    void Park(TaskScheduler& s, TaskScheduler::Entry e) { s.WaitRealtime(std::move(e), seconds); }
    double seconds;
};

// Checks the condition at once and then once per frame (after Update) until it holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_resume() const noexcept {}
    template <typename P> void await_suspend(std::coroutine_handle<P> h) {
        TaskScheduler::Entry e{h, detail::TokenOf(h), 0, {}};
        if (e.token && e.token->cancelled) return;
        e.until = condition;
        CurrentScheduler().WaitUntil(std::move(e));
    }
    std::function<bool()> condition;
};

inline WaitUntil WaitWhile(std::function<bool()> c) {
    return WaitUntil([c = std::move(c)] { return !c(); });
}

} // namespace engine
