/*
 * Passes enemy score changes on to the base's Show, which does the drawing; no change arrives
 * until Init has registered the label as a listener.
 */
#pragma once
// The enemy side's remaining score (see ScoreLabel).

#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "game/gameplay/shooting/ScoreLabel.h"
#include "ecsgen/Contexts.h"

namespace Velmora {

class EnemyScoreLabel final : public ScoreLabel,
                               public IAnyEnemyScoreListener,
                               public engine::di::Injectable<EnemyScoreLabel> {
public:
    void Init(Contexts& contexts);
    void OnAnyEnemyScore(MetaEntity* entity, std::int32_t value, std::int32_t lastBonus) override {
        Show(value, lastBonus);
    }
};

} // namespace Velmora
