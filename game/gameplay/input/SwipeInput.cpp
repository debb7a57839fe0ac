/*
 * Keeps a single pending swipe: the newest direction overwrites one still waiting, otherwise a new
 * entity carries it.
 */
#include "game/gameplay/input/SwipeInput.h"

#include "ecsgen/Contexts.h"

namespace Velmora {

void EmitSwipe(Contexts& contexts, const engine::Vector2& direction) {
    if (contexts.input.hasSwipe())
        contexts.input.ReplaceSwipe(direction);
    else
        contexts.input.CreateEntity()->AddSwipe(direction);
}

} // namespace Velmora
