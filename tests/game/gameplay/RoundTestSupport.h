#pragma once
// The round's services for tests that build the system trees over a bare container: default
// configurations, a camera service without a camera, the physics worlds, the round's events, haptics
// without a device and an object pool that makes nothing.

#include "engine/core/Engine.h"
#include "engine/di/Container.h"

namespace roundtest {

// Binds what the round's systems are injected with (the engine's own services must be bound already).
void BindRoundServices(engine::di::Container& container, engine::Engine& engine);

} // namespace roundtest
