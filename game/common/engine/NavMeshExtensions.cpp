/*
 * Reduces an agent's path to one number, with a negative result that callers must test before
 * comparing it with a stopping distance, since -1 is below any real length.
 */
#include "game/common/engine/NavMeshExtensions.h"

#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Velmora::NavMeshExtensions {

float GetPathRemainingDistance(const engine::NavMeshAgent& navMeshAgent) {
    const bool pathPending = false; // SetDestination plans synchronously
    const engine::NavMeshPath path = navMeshAgent.Path();
    const bool invalid = navMeshAgent.PathStatus() == engine::NavMeshPathStatus::PathInvalid;
    const bool noCorners = path.corners.empty();
    engine::Log::Info("path pending {0}", pathPending);
    engine::Log::Info("path invalid {0}", invalid);
    engine::Log::Info("path corners lenght = 0 ?  {0}", noCorners);
    // An empty path leaves here, so it yields -1 and not a length of zero.
    if (pathPending || invalid || noCorners) return -1;
    return path.Length();
}

} // namespace Velmora::NavMeshExtensions
