/*
 * Stateless tackle geometry that lays the screen swipe over the ground plane: swipe x matches
 * world x, and swipe y matches world z.
 */
#include "game/gameplay/takeover/TakeoverRules.h"

#include <cmath>

namespace Velmora::TakeoverRules {

float SwipeAngle(const engine::Vector3& player, const engine::Vector3& opponent, const engine::Vector2& swipe) {
    const engine::Vector2 bearing(opponent.x - player.x, opponent.z - player.z);
    const float lengths = engine::math::Magnitude(bearing) * engine::math::Magnitude(swipe);
    if (lengths < 1e-15f) return 0;
    // For an opponent at (3, 0, 3) from the player and a swipe of (0, 2), the cosine is 6 / 8.49,
    // or 45 degrees. The clamp keeps rounding errors outside -1 to 1 from turning acos into NaN.
    const float cosine = engine::math::Clamp((bearing.x * swipe.x + bearing.y * swipe.y) / lengths, -1, 1);
    return std::acos(cosine) * 57.29578f;
}

bool SwipeStrikes(const engine::Vector3& player, const engine::Vector3& opponent, const engine::Vector2& swipe,
                  float minDistance, float minAngle) {
    if (engine::math::Distance(player, opponent) < minDistance) return true;
    return SwipeAngle(player, opponent, swipe) < minAngle;
}

engine::Vector3 StrikeDirection(const engine::Vector3& player, const engine::Vector3& opponent,
                                const engine::Vector3& opponentForward) {
    // An opponent 3 units ahead and facing the player gives a vector 2 units long; it is not
    // normalised.
    return opponent + opponentForward - player;
}

} // namespace Velmora::TakeoverRules
