/*
 * Passes player score changes on to the base's Show, which does the drawing; until Init has
 * registered the label as a listener, no change reaches it.
 */
#pragma once
// The player side's remaining score (see ScoreLabel).

#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "game/gameplay/shooting/ScoreLabel.h"
#include "ecsgen/Contexts.h"

namespace Velmora {

class PlayerScoreLabel final : public ScoreLabel,
                               public IAnyPlayerScoreListener,
                               public engine::di::Injectable<PlayerScoreLabel> {
public:
    void Init(Contexts& contexts);
    void OnAnyPlayerScore(MetaEntity* entity, std::int32_t value, std::int32_t lastBonus) override {
        Show(value, lastBonus);
    }
};

} // namespace Velmora
