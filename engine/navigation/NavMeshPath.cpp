/*
 * Measures a path by summing its legs; fewer than two corners give 0.
 */
#include "engine/navigation/NavMeshPath.h"

namespace engine {

float NavMeshPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += math::Distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace engine
