#pragma once
// Helpers over engine objects: layer masks, layers of a whole subtree, a random pick.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace Velmora::QzEngineExtensions {

// True when bit `layer` of the mask is set; false for a layer outside 0..31.
bool Contains(std::uint32_t mask, int layer);

// Sets the layer of the object and of every object below it.
void ChangeLayersRecursively(engine::Transform& trans, int layer);

// A uniformly chosen element (drawn from `random`, usually the engine's generator), or T{} (none)
// for an empty array. Written for arrays of clips or other shared handles.
template <typename T> T GetRandom(engine::Random& random, std::span<const T> randoms) {
    if (randoms.empty()) return T{};
    int index = random.Range(0, static_cast<int>(randoms.size()));
    return randoms[static_cast<std::size_t>(index)];
}

} // namespace Velmora::QzEngineExtensions
