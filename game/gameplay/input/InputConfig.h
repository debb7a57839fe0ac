#pragma once
// Tuning of touch input, shots and the magnets that steer thrown balls (configuration asset).
// Angles in degrees, distances on the screen in inches, in the world in world units, times in seconds.
// Values out of range are reported at load naming the asset file and the field.

#include <string>

#include "engine/data/Asset.h"

namespace Velmora {

// The floating joystick.
struct Joystic {
    float size = 0.5f;     // inches from the centre that give full deflection
    float dragSize = 0.6f; // inches beyond which the centre is dragged after the finger
    float DragSizeSqr() const { return dragSize * dragSize; }
};

struct Swipe {
    float time = 0.25f;       // the swipe window
    float minDistance = 0.2f; // inches: shortest stroke that counts
    float maxDistance = 0.8f; // inches: stroke of full strength (continuous detector only)
};

// Basket magnet tuning (one record for the player's shots, one for the opponent's).
struct PlayerMagnetSystemConfigData {
    float minStartPositionAngle = 30;
    float ZYAngleAtMaxDistance = 45;
    float ZYAngleNearBasket = 60;
    float ballVelocityMultiplier = 1;
    float minDistanceToRemoveMagnetableBall = 0.5f;
    float maxDistanceToRemoveMagnetableBall = 1.5f;
    float maxMagnetShootDistance = 15;
};
using EnemyMagnetSystemConfigData = PlayerMagnetSystemConfigData;

// Knockout-shot magnet tuning.
struct BallEnemyMagnetSystem {
    float angleToShootKnockout = 20;
    float ZYAngleAtMaxDistance = 30;
    float ZYAngleNearBasket = 30;
    float ballVelocityMultiplier = 1;
    float minDistanceToRemoveMagnetableBall = 0.8f;
    float maxDistanceToRemoveMagnetableBall = 1.5f;
    float maxMagnetShootDistance = 15;
};

class InputConfig final : public engine::Asset {
public:
    std::string comment; // authored notes (units, scales); read by nobody
    bool isMultiTouchEnabled = false;
    Joystic joystic;
    Swipe swipe;
    PlayerMagnetSystemConfigData playerMagnetSystemConfigData;
    EnemyMagnetSystemConfigData enemyBallMagnetSystem;
    BallEnemyMagnetSystem ballToEnemyMagnetSystem;
    int inputQueueSize = 8;
    float inputQueueTime = 0.02f;
    float minSpeedForUpForce = 2;
    float maxSpeedForUpForce = 10;
    float upForceFactor = 0.5f;
    float shootPowerBase = 8;
    float basketIsInMotionTolerance = 0.01f;

    // Reports every out-of-range value (error log naming the file and the field).
    void OnLoaded() override;
};

} // namespace Velmora
