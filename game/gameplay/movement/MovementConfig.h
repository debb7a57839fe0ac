#pragma once
// Movement tuning shared by the player's movement, tackling, knockouts, obstacles and getting up
// (configuration asset). Values out of range are reported at load naming the file and the field.

#include <string>

#include "engine/data/Asset.h"

namespace Velmora {

class MovementConfig final : public engine::Asset {
public:
    // The simple-move velocity is direction × playerSpeed × FixedStep, so with a 0.02 s step a
    // playerSpeed of 300 walks 6 units per second.
    std::string comment; // authored notes (units, scales); read by nobody
    float playerSpeed = 300;
    float playerRotationSpeed = 15;
    float playerTackleAttackForce = 10;
    // Compared with the length of Swipe.direction, whose scale depends on the swipe detector of the
    // game scene: 0..1 for SwipeDetectorContinuous (the one the game uses).
    float playerMinSwipeMagnitudeToTackle = 0.3f;
    float playerMinAngleFromEnemyToTackle = 30;
    float playerMinDistanceFromEnemyToTackle = 1.5f;
    float distanceToStrikeAttack = 2;
    float strikeAttackExtraDistance = 1;
    float ballCaptureTimeMultiplier = 1;
    float lyingTime = 0.5f;
    float getUpTimeFromBelly = 0.5f;
    float getUpTimeFromBack = 0.5f;
    float obstacleForcePower = 1;
    float obstacleForceUpPower = 1;
    float obstacleVerticalUpForce = 1;
    float obstacleForceBallPower = 1;
    float knockoutBallVerticalUpPower = 1;
    float knockoutForceBallPower = 1;
    float knockoutBallBouncePower = 1;
    float knockoutMagnetMinDistToShoot = 15;
    float groundCheckDistance = 1;
};

} // namespace Velmora
