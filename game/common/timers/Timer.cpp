/*
 * Runs callbacks after a delay as routines of the single Timer behaviour. A Task keeps the routine
 * id and the callback in a shared state, and Abort stops the routine by that id. The scaled wait
 * works on the shared state and marks it done, while the real-time wait gets only the delay and
 * the callback and leaves the state alone.
 */
#include "game/common/timers/Timer.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace Velmora {

Timer::Task::Task(float delay, std::function<void()> callback, bool timeScaleIndependent)
    : _state(std::make_shared<State>()) {
    _state->_callback = std::move(callback);
    _state->_delay = delay;
    _state->_timeScaleIndependent = timeScaleIndependent;
    Run();
}

void Timer::Task::Run() {
    Timer* timer = Instance();
    VLM_ASSERT(timer != nullptr, "Timer: a delayed call needs a Timer object in the loaded scenes");
    _state->_coroutine = _state->_timeScaleIndependent
                             ? timer->StartRoutine(RealtimeWait(timer->GetEngine().GetTime(), _state->_delay,
                                                                _state->_callback))
                             : timer->StartRoutine(ScaledWait(_state));
}

bool Timer::Task::Abort() {
    if (!_state || _state->isDone) return false;
    // The id stays 0 until Run has stored the started routine, so there is nothing to stop.
    if (_state->_coroutine == 0) return false;
    AbortCoroutine(_state->_coroutine);
    return true;
}

Timer::Task Timer::InvokeDelayed(float delay, std::function<void()> callback, bool timeScaleIndependent) {
    return Task(delay, std::move(callback), timeScaleIndependent);
}

void Timer::AbortCoroutine(RoutineId routine) {
    if (HasInstance()) Instance()->StopRoutine(routine);
}

engine::Task<> Timer::ScaledWait(std::shared_ptr<Task::State> state) {
    co_await engine::WaitForSeconds(state->_delay);
    if (state->_callback) state->_callback();
    // Set after the callback returns, so an Abort from inside the callback still takes the stop
    // path and returns true.
    state->isDone = true;
    // Frees what the callback captured even while Task handles keep the state alive.
    state->_callback = nullptr;
}

engine::Task<> Timer::RealtimeWait(const engine::Time& time, float delay, std::function<void()> callback) {
    const double start = time.RealtimeD();
    // At least one frame, so the callback never runs inside InvokeDelayed.
    do {
        co_await engine::NextFrame();
    } while (time.RealtimeD() - start < delay);
    if (callback) callback();
}

} // namespace Velmora
