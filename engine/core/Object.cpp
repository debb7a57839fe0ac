/*
 * Numbers engine objects from one process-wide counter, starting at 1.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::uint64_t g_nextInstanceId = 1;
}

EngineObject::EngineObject() : _instanceId(g_nextInstanceId++) {}

} // namespace engine
