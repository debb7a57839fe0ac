/*
 * Turns one raw word from Next() into one number per call.
 */
#include "game/common/random/RandomNumberGenerator.h"

#include "game/common/hashing/HashFunction.h"

namespace Velmora {

float RandomNumberGenerator::Value() { return HashFunction::ToUnit(Next()); }

std::int32_t RandomNumberGenerator::Range(std::int32_t min, std::int32_t max) {
    return HashFunction::RangeOf(Next(), min, max);
}

float RandomNumberGenerator::Range(float min, float max) {
    float word = static_cast<float>(static_cast<double>(Next()));
    // A word of 2^31 between 10 and 20 gives 10 * 0.5 + 10 = 15.
    return ((max - min) * word) * 0x1p-32f + min;
}

} // namespace Velmora
