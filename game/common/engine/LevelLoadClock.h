#pragma once
// Scaled game time since the last scene finished loading (the level's clock of flip-book
// animations). Created on first use with engine.GetModule<LevelLoadClock>(); a module created after
// a load counts from its own creation, which is the same frame for behaviours that create it in
// Start.

#include "engine/core/Engine.h"

namespace Velmora {

class LevelLoadClock final : public engine::EngineModule {
public:
    explicit LevelLoadClock(engine::Engine& engine);
    ~LevelLoadClock() override;

    float TimeSinceLevelLoad() const;

private:
    engine::Engine& _engine;
    int _hook = 0;
    double _loadedAt = 0;
};

} // namespace Velmora
