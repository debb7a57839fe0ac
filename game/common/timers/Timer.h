#pragma once
// Delayed callbacks for views and other scene code (the simulation uses TimerService instead).
//   auto task = Timer::InvokeDelayed(2.0f, [this] { Hide(); });          // scaled game time
//   auto tick = Timer::InvokeDelayed(60.0f, [this] { Tick(); }, true);   // real time, runs while paused
//   task.Abort();
// The waits are routines of the one Timer behaviour in the loaded scenes (a Manager<Timer>), which
// must exist before the first task starts: starting one without it is a programmer error
// (VLM_ASSERT). Destroying the Timer object ends every pending wait without running its callback.
//
// Scaled-time task: waits `delay` seconds of scaled game time (it never ends while the time scale is
// 0), runs the callback, marks itself done and drops the callback.
// Real-time task: checks once per rendered frame whether `delay` seconds of real time passed since
// it started, then runs the callback; it is never marked done, so Abort() keeps returning true.
// In both, the callback runs in a later frame, at the engine's waits point, never inside
// InvokeDelayed (a delay of 0 or less waits for the next frame). Main thread only.

#include <functional>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/common/managers/Manager.h"

namespace engine {
class Time;
}

namespace Velmora {

class Timer : public Manager<Timer> {
public:
    class Task {
    public:
        // No wait: Abort() returns false.
        Task() = default;
        // Starts the wait, as InvokeDelayed does.
        Task(float delay, std::function<void()> callback, bool timeScaleIndependent = false);

        // False when the task already ran (scaled time) or never started; otherwise stops the wait
        // (harmless when it already ended) and returns true.
        bool Abort();
        bool IsDone() const { return _state && _state->isDone; }

    private:
        friend class Timer;
        struct State {
            RoutineId _coroutine = 0;
            std::function<void()> _callback;
            float _delay = 0;
            bool _timeScaleIndependent = false;
            bool isDone = false;
        };
        void Run();

        // Copies of a Task handle the same wait.
        std::shared_ptr<State> _state;
    };

    static Task InvokeDelayed(float delay, std::function<void()> callback, bool timeScaleIndependent = false);
    // Stops a routine of the Timer behaviour; nothing happens when there is no Timer.
    static void AbortCoroutine(RoutineId routine);

private:
    static engine::Task<> ScaledWait(std::shared_ptr<Task::State> state);
    static engine::Task<> RealtimeWait(const engine::Time& time, float delay, std::function<void()> callback);
};

} // namespace Velmora
