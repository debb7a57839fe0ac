#include "game/common/engine/LevelLoadClock.h"

namespace Velmora {

LevelLoadClock::LevelLoadClock(engine::Engine& engine) : _engine(engine), _loadedAt(engine.GetTime().GameTimeD()) {
    _hook = _engine.Scenes().AddObjectsBuiltHook([this](const engine::BuiltObjects& built) {
        // Instantiations have no scene: only scene loads restart the clock.
        if (built.scene) _loadedAt = _engine.GetTime().GameTimeD();
    });
}

LevelLoadClock::~LevelLoadClock() { _engine.Scenes().RemoveObjectsBuiltHook(_hook); }

float LevelLoadClock::TimeSinceLevelLoad() const {
    return static_cast<float>(_engine.GetTime().GameTimeD() - _loadedAt);
}

} // namespace Velmora
