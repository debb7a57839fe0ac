#pragma once
// The pure rules of tackling: the swipe's angle to the opponent's bearing, and whether a swipe starts
// a strike on an opponent.

#include "engine/math/Math.h"

namespace Velmora::TakeoverRules {

// Degrees between (opponent - player) on the ground (x, z) and the swipe laid onto the ground (its
// world x, z); 0 when either is too short to have a direction.
float SwipeAngle(const engine::Vector3& player, const engine::Vector3& opponent, const engine::Vector2& swipe);

// Close up (below minDistance) any swipe strikes; farther away only one within minAngle degrees.
bool SwipeStrikes(const engine::Vector3& player, const engine::Vector3& opponent, const engine::Vector2& swipe,
                  float minDistance, float minAngle);

// Where the strike aims: one unit in front of the opponent (its hands), seen from the player.
engine::Vector3 StrikeDirection(const engine::Vector3& player, const engine::Vector3& opponent,
                                const engine::Vector3& opponentForward);

} // namespace Velmora::TakeoverRules
