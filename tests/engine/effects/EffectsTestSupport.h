#pragma once
// A headless engine over the fixtures of tests/data/animation, with the effect types registered.

#include "engine/data/TypeRegistry.h"
#include "engine/effects/EffectsTypes.h"
#include "engine/host/HeadlessHost.h"

namespace effectstest {

inline engine::EngineConfig Config() {
    engine::RegisterEffectsTypes(engine::TypeRegistry::Global());
    engine::EngineConfig config;
    config.dataRoot = VELMORA_TEST_DATA_DIR "/animation";
    return config;
}

} // namespace effectstest
