/*
 * Settles an operation and resumes the coroutines waiting on it; only the first Complete or Fail
 * counts.
 */
#include "engine/tasks/AsyncOperation.h"

namespace engine {

void AsyncOperation::Complete() {
    if (_state->done) return;
    // Set before resuming, so a resumed coroutine that awaits this operation again does not
    // suspend.
    _state->done = true;
    ResumeWaiters();
}

void AsyncOperation::Fail(std::exception_ptr error) {
    if (_state->done) return;
    _state->done = true;
    _state->error = std::move(error);
    ResumeWaiters();
}

void AsyncOperation::ResumeWaiters() {
    auto state = _state; // keep alive while awaiters run
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    for (auto& w : waiters)
        if (!w.token || !w.token->cancelled) w.handle.resume();
}

} // namespace engine
