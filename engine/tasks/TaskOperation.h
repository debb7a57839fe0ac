#pragma once
// Runs a task and exposes it as an AsyncOperation (done / failed with its error), for code that
// keeps a handle on a running task without awaiting it.

#include "engine/tasks/AsyncOperation.h"
#include "engine/tasks/Task.h"

namespace engine {

AsyncOperation StartAsOperation(Task<> task);

} // namespace engine
