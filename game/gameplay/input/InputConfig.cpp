/*
 * Checks the input tuning when its asset is loaded. OnLoaded goes through the joystick, swipe,
 * queue and shooting values itself and sends the three magnet blocks through the shared
 * CheckMagnet. Each check gets the asset and the field's path, so a result can be traced to one
 * setting.
 */
#include "game/gameplay/input/InputConfig.h"

#include <string>

#include "game/gameplay/ConfigChecks.h"

namespace Velmora {
namespace {

// A template because the blocks need only share field names. The first angle comes in separately
// with its name, as ballToEnemyMagnetSystem calls it angleToShootKnockout and the others
// minStartPositionAngle.
template <typename Magnet>
void CheckMagnet(const engine::Asset& a, const std::string& name, const Magnet& m, float firstAngle,
                 const char* firstAngleName) {
    using namespace ConfigChecks;
    Positive(a, name + "/" + firstAngleName, firstAngle);
    ElevationAngle(a, name + "/ZYAngleAtMaxDistance", m.ZYAngleAtMaxDistance);
    ElevationAngle(a, name + "/ZYAngleNearBasket", m.ZYAngleNearBasket);
    NotNegative(a, name + "/ballVelocityMultiplier", m.ballVelocityMultiplier);
    NotNegative(a, name + "/minDistanceToRemoveMagnetableBall", m.minDistanceToRemoveMagnetableBall);
    // The minimum serves as the lower bound, so the two distances may be equal but not reversed.
    AtLeast(a, name + "/maxDistanceToRemoveMagnetableBall", m.maxDistanceToRemoveMagnetableBall,
            m.minDistanceToRemoveMagnetableBall);
    Positive(a, name + "/maxMagnetShootDistance", m.maxMagnetShootDistance);
}

} // namespace

void InputConfig::OnLoaded() {
    using namespace ConfigChecks;
    // Must be above zero, since DirectionInputDetector divides by it.
    Positive(*this, "joystic/size", joystic.size);
    // Zero is allowed: the joystick centre then jumps to the finger on every drag.
    NotNegative(*this, "joystic/dragSize", joystic.dragSize);
    Positive(*this, "swipe/time", swipe.time);
    NotNegative(*this, "swipe/minDistance", swipe.minDistance);
    AtLeast(*this, "swipe/maxDistance", swipe.maxDistance, swipe.minDistance);
    CheckMagnet(*this, "playerMagnetSystemConfigData", playerMagnetSystemConfigData,
                playerMagnetSystemConfigData.minStartPositionAngle, "minStartPositionAngle");
    CheckMagnet(*this, "enemyBallMagnetSystem", enemyBallMagnetSystem, enemyBallMagnetSystem.minStartPositionAngle,
                "minStartPositionAngle");
    CheckMagnet(*this, "ballToEnemyMagnetSystem", ballToEnemyMagnetSystem,
                ballToEnemyMagnetSystem.angleToShootKnockout, "angleToShootKnockout");
    // Cast because the bound is compared as a float; a queue needs room for at least one input.
    AtLeast(*this, "inputQueueSize", static_cast<float>(inputQueueSize), 1);
    NotNegative(*this, "inputQueueTime", inputQueueTime);
    NotNegative(*this, "minSpeedForUpForce", minSpeedForUpForce);
    AtLeast(*this, "maxSpeedForUpForce", maxSpeedForUpForce, minSpeedForUpForce);
    NotNegative(*this, "upForceFactor", upForceFactor);
    NotNegative(*this, "shootPowerBase", shootPowerBase);
    NotNegative(*this, "basketIsInMotionTolerance", basketIsInMotionTolerance);
}

} // namespace Velmora
