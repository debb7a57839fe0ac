/*
 * Registers the label on its listener entity, once even if Init runs again.
 */
#include "game/gameplay/shooting/EnemyScoreLabel.h"

#include "ecsgen/Contexts.h"

namespace Velmora {

void EnemyScoreLabel::Init(Contexts& contexts) {
    MetaEntity* entity = MakeListenerEntity(contexts);
    if (!entity->hasAnyEnemyScoreListener()) entity->AddAnyEnemyScoreListener(this);
}

} // namespace Velmora
