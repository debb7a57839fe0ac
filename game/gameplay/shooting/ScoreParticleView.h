#pragma once
// The burst at the hoop for a goal: a player's goal (a PlayerScore change with a lastBonus) activates
// and plays playerScoreParticle, an opponent's goal enemyScoreParticle. The reset writes lastBonus 0
// and shows nothing. Either effect may be left out.

#include <cstdint>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

namespace Velmora {

class ScoreParticleView final : public engine::Behaviour,
                                public IAnyPlayerScoreListener,
                                public IAnyEnemyScoreListener,
                                public engine::di::Injectable<ScoreParticleView> {
public:
    // Authored.
    engine::ParticleSystem* playerScoreParticle = nullptr;
    engine::ParticleSystem* enemyScoreParticle = nullptr;

    void Init(Contexts& contexts);
    void OnAnyPlayerScore(MetaEntity* entity, std::int32_t value, std::int32_t lastBonus) override;
    void OnAnyEnemyScore(MetaEntity* entity, std::int32_t value, std::int32_t lastBonus) override;

protected:
    void OnDestroy() override;

private:
    static void Show(engine::ParticleSystem* particle);
    ecs::EntityRef<MetaEntity> _listenerEntity;
};

} // namespace Velmora
