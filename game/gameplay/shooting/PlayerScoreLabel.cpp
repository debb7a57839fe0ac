/*
 * Registers the label on its listener entity; the check keeps a repeated Init from adding it
 * twice.
 */
#include "game/gameplay/shooting/PlayerScoreLabel.h"

#include "ecsgen/Contexts.h"

namespace Velmora {

void PlayerScoreLabel::Init(Contexts& contexts) {
    MetaEntity* entity = MakeListenerEntity(contexts);
    if (!entity->hasAnyPlayerScoreListener()) entity->AddAnyPlayerScoreListener(this);
}

} // namespace Velmora
