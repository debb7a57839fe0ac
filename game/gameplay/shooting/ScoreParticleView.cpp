/*
 * Plays a burst for whichever side has just scored. Init registers one Meta entity as listener for
 * both scores, the two callbacks pass on changes that carry a bonus, and OnDestroy destroys the
 * entity so that no callback reaches a dead view.
 */
#include "game/gameplay/shooting/ScoreParticleView.h"

#include "ecsgen/Entities.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Velmora {

void ScoreParticleView::Init(Contexts& contexts) {
    // Repeated injection must not register the view twice.
    if (_listenerEntity.Get()) return;
    MetaEntity* entity = contexts.meta.CreateEntity();
    entity->AddAnyPlayerScoreListener(this);
    entity->AddAnyEnemyScoreListener(this);
    _listenerEntity = entity;
}

void ScoreParticleView::OnDestroy() {
    if (MetaEntity* entity = _listenerEntity.Get()) entity->Destroy();
}

void ScoreParticleView::Show(engine::ParticleSystem* particle) {
    if (!particle) return;
    // Activated before Play, since an effect on an inactive object would not run.
    particle->GetSceneObject().SetActive(true);
    // A burst that has run out still counts as playing: stopped first, it starts over.
    particle->Stop();
    particle->Play();
}

void ScoreParticleView::OnAnyPlayerScore(MetaEntity*, std::int32_t, std::int32_t lastBonus) {
    if (lastBonus != 0) Show(playerScoreParticle);
}

void ScoreParticleView::OnAnyEnemyScore(MetaEntity*, std::int32_t, std::int32_t lastBonus) {
    if (lastBonus != 0) Show(enemyScoreParticle);
}

} // namespace Velmora
