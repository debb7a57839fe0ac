/*
 * Spawns a coroutine that awaits the task and reports its success or failure through the state
 * shared by operation copies.
 */
#include "engine/tasks/TaskOperation.h"

namespace engine {
namespace {

Task<> Track(Task<> task, AsyncOperation op) {
    try {
        co_await task;
        op.Complete();
    } catch (...) {
        op.Fail(std::current_exception());
    }
}

} // namespace

AsyncOperation StartAsOperation(Task<> task) {
    AsyncOperation op;
    Spawn(Track(std::move(task), op));
    return op;
}

} // namespace engine
