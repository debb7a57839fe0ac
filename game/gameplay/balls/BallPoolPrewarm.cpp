/*
 * Passes the authored prewarm asset to the object pool, or does nothing without one.
 */
#include "game/gameplay/balls/BallPoolPrewarm.h"

namespace Velmora {

void BallPoolPrewarm::Start() {
    if (prewarm) _objectPoolService->Prewarm(*prewarm);
}

} // namespace Velmora
