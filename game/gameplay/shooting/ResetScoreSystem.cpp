/*
 * Writes the same starting score to both sides; the 100 stands unless the level has both a config
 * and a field config.
 */
#include "game/gameplay/shooting/ResetScoreSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "game/flow/levels/LevelConfig.h"

namespace Velmora {

void ResetScoreSystem::OnEnter(GameState) {
    std::int32_t n = 100;
    if (_contexts.meta.hasCurrentLevel())
        if (const LevelConfig* level = _contexts.meta.currentLevel()->levelConfig; level && level->fieldConfig)
            n = level->fieldConfig->winConditionScoreCount;
    // The bonus of 0 marks this write as no goal.
    _contexts.meta.ReplacePlayerScore(n, 0);
    _contexts.meta.ReplaceEnemyScore(n, 0);
}

} // namespace Velmora
