#pragma once
// A path over the navigation mesh: the corner points from the start to the end of the path.

#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class NavMeshPathStatus {
    PathComplete = 0, // reaches the destination
    PathPartial = 1,  // ends at the reachable point nearest to the destination
    PathInvalid = 2,  // no path (no mesh, or start or end too far from it)
};

struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    // Length along the corners.
    float Length() const;
};

} // namespace engine
