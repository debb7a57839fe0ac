/*
 * Describes the gameplay types to the engine's type registry: configuration assets with their
 * nested records, and scene components. Each helper covers one area, and RegisterGameplayTypes
 * runs them in turn on the same registry. Within a chain, a limit such as Min or Above belongs to
 * the Field named just before it, so a new field must not be inserted between a field and its
 * limits. The strings are the names the registry knows, separate from the C++ members, so renaming
 * a member does not rename its field.
 */
#include "game/gameplay/GameplayTypes.h"

#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/AddPlayerComponent.h"
#include "game/gameplay/RoundInstaller.h"
#include "game/gameplay/balls/BallBehaviour.h"
#include "game/gameplay/balls/BallPoolPrewarm.h"
#include "game/gameplay/balls/BallConfig.h"
#include "game/gameplay/balls/BallStackBehaviour.h"
#include "game/flow/levels/FieldConfig.h"
#include "game/gameplay/camera/BasketCameraLookAt.h"
#include "game/gameplay/camera/CameraRig.h"
#include "game/gameplay/camera/CopyCameraPosition.h"
#include "game/gameplay/camera/PlayerCameraLookAt.h"
#include "game/gameplay/camera/PlayerCameraPosition.h"
#include "game/gameplay/input/DirectionInputDetector.h"
#include "game/gameplay/input/DragInputDetector.h"
#include "game/gameplay/input/InputConfig.h"
#include "game/gameplay/input/SwipeDetector.h"
#include "game/gameplay/input/SwipeDetectorContinuous.h"
#include "game/gameplay/enemy/EnemyConfig.h"
#include "game/gameplay/level/GroundMaterialBehaviour.h"
#include "game/gameplay/level/LevelContentCheck.h"
#include "game/gameplay/movement/InterpolateRigidBody.h"
#include "game/gameplay/movement/MovementConfig.h"
#include "game/gameplay/shooting/BasketBehaviourView.h"
#include "game/gameplay/shooting/ScoreParticleView.h"
#include "game/gameplay/shooting/EnemyScoreLabel.h"
#include "game/gameplay/shooting/PlayerScoreLabel.h"
#include "game/services/abtest/ConfigAssetTypes.h"

namespace Velmora {
namespace {

// Adds the magnet fields shared by two otherwise separate records. M needs no common base, just
// members with these names, and the builder comes in by reference so that the fields join those
// the caller has already added. Min includes its bound and Above does not: a
// ballVelocityMultiplier of 0 is in range, a maxMagnetShootDistance of 0 is not.
// maxDistanceToRemoveMagnetableBall has no limit of its own; the bound that would matter is its
// min counterpart, which is a field and not a constant.
template <typename M> void MagnetFields(engine::TypeBuilder<M>& b) {
    // A launch elevation has a real speed only strictly between 0 and 90 degrees.
    b.Field("ZYAngleAtMaxDistance", &M::ZYAngleAtMaxDistance)
        .Above(0)
        .Below(90)
        .Field("ZYAngleNearBasket", &M::ZYAngleNearBasket)
        .Above(0)
        .Below(90)
        .Field("ballVelocityMultiplier", &M::ballVelocityMultiplier)
        .Min(0)
        .Field("minDistanceToRemoveMagnetableBall", &M::minDistanceToRemoveMagnetableBall)
        .Min(0)
        .Field("maxDistanceToRemoveMagnetableBall", &M::maxDistanceToRemoveMagnetableBall)
        .Field("maxMagnetShootDistance", &M::maxMagnetShootDistance)
        .Above(0);
}

// The nested records are registered ahead of InputConfig, whose fields hold them. Keep a new
// record above the asset that uses it.
void RegisterInputConfig(engine::TypeRegistry& r) {
    // The two sizes differ at zero: a dragSize of 0 is in range, a size of 0 is not.
    r.Record<Joystic>("Joystic")
        .Field("size", &Joystic::size)
        .Above(0)
        .Field("dragSize", &Joystic::dragSize)
        .Min(0);
    // The limits look at one field at a time: a minDistance of 50 with a maxDistance of 20 passes
    // them all. A rule that relates two fields belongs in a ConfigChecks call instead.
    r.Record<Swipe>("Swipe")
        .Field("time", &Swipe::time)
        .Above(0)
        .Field("minDistance", &Swipe::minDistance)
        .Min(0)
        .Field("maxDistance", &Swipe::maxDistance);
    // The builder is kept in a variable so that the record's own field and the shared magnet
    // fields end up on the same type; the knockout record below is built the same way.
    auto basket = r.Record<PlayerMagnetSystemConfigData>("PlayerMagnetSystemConfigData");
    basket.Field("minStartPositionAngle", &PlayerMagnetSystemConfigData::minStartPositionAngle).Above(0);
    MagnetFields(basket);
    auto knockout = r.Record<BallEnemyMagnetSystem>("BallEnemyMagnetSystem");
    knockout.Field("angleToShootKnockout", &BallEnemyMagnetSystem::angleToShootKnockout).Above(0);
    MagnetFields(knockout);
    // The queue must hold at least one entry, while an inputQueueTime of 0 is still in range.
    // maxSpeedForUpForce has no limit, for the same reason as the maximum distances above: its
    // lower bound would be minSpeedForUpForce.
    ConfigAssetTypes::Register<InputConfig>(r, "InputConfig")
        .Field("comment", &InputConfig::comment)
        .Field("isMultiTouchEnabled", &InputConfig::isMultiTouchEnabled)
        .Field("joystic", &InputConfig::joystic)
        .Field("swipe", &InputConfig::swipe)
        .Field("playerMagnetSystemConfigData", &InputConfig::playerMagnetSystemConfigData)
        .Field("enemyBallMagnetSystem", &InputConfig::enemyBallMagnetSystem)
        .Field("ballToEnemyMagnetSystem", &InputConfig::ballToEnemyMagnetSystem)
        .Field("inputQueueSize", &InputConfig::inputQueueSize)
        .Min(1)
        .Field("inputQueueTime", &InputConfig::inputQueueTime)
        .Min(0)
        .Field("minSpeedForUpForce", &InputConfig::minSpeedForUpForce)
        .Min(0)
        .Field("maxSpeedForUpForce", &InputConfig::maxSpeedForUpForce)
        .Field("upForceFactor", &InputConfig::upForceFactor)
        .Min(0)
        .Field("shootPowerBase", &InputConfig::shootPowerBase)
        .Min(0)
        .Field("basketIsInMotionTolerance", &InputConfig::basketIsInMotionTolerance)
        .Min(0);
}

// The speeds, the lying and get-up times and a few distances stop at 0, with 0 itself allowed. The
// forces and powers have no limit, so a negative value passes registration, and code that reads
// them must not assume a sign.
void RegisterMovementConfig(engine::TypeRegistry& r) {
    using M = MovementConfig;
    ConfigAssetTypes::Register<M>(r, "MovementConfig")
        .Field("comment", &M::comment)
        .Field("playerSpeed", &M::playerSpeed)
        .Min(0)
        .Field("playerRotationSpeed", &M::playerRotationSpeed)
        .Min(0)
        .Field("playerTackleAttackForce", &M::playerTackleAttackForce)
        .Field("playerMinSwipeMagnitudeToTackle", &M::playerMinSwipeMagnitudeToTackle)
        .Min(0)
        .Field("playerMinAngleFromEnemyToTackle", &M::playerMinAngleFromEnemyToTackle)
        .Field("playerMinDistanceFromEnemyToTackle", &M::playerMinDistanceFromEnemyToTackle)
        .Field("distanceToStrikeAttack", &M::distanceToStrikeAttack)
        .Field("strikeAttackExtraDistance", &M::strikeAttackExtraDistance)
        .Field("ballCaptureTimeMultiplier", &M::ballCaptureTimeMultiplier)
        .Field("lyingTime", &M::lyingTime)
        .Min(0)
        .Field("getUpTimeFromBelly", &M::getUpTimeFromBelly)
        .Min(0)
        .Field("getUpTimeFromBack", &M::getUpTimeFromBack)
        .Min(0)
        .Field("obstacleForcePower", &M::obstacleForcePower)
        .Field("obstacleForceUpPower", &M::obstacleForceUpPower)
        .Field("obstacleVerticalUpForce", &M::obstacleVerticalUpForce)
        .Field("obstacleForceBallPower", &M::obstacleForceBallPower)
        .Field("knockoutBallVerticalUpPower", &M::knockoutBallVerticalUpPower)
        .Field("knockoutForceBallPower", &M::knockoutForceBallPower)
        .Field("knockoutBallBouncePower", &M::knockoutBallBouncePower)
        .Field("knockoutMagnetMinDistToShoot", &M::knockoutMagnetMinDistToShoot)
        .Min(0)
        .Field("groundCheckDistance", &M::groundCheckDistance)
        .Min(0);
}

void RegisterBalls(engine::TypeRegistry& r) {
    // A collider radius of 0 would leave the ball without extent, so all three radii must be
    // strictly positive. The prefab fields have no limits.
    ConfigAssetTypes::Register<BallConfig>(r, "BallConfig")
        .Field("ballStackPrefab", &BallConfig::ballStackPrefab)
        .Field("ballCollectiblePrefab", &BallConfig::ballCollectiblePrefab)
        .Field("ballColliderRadiusInPlayerHands", &BallConfig::ballColliderRadiusInPlayerHands)
        .Above(0)
        .Field("ballColliderRadiusInEnemyHands", &BallConfig::ballColliderRadiusInEnemyHands)
        .Above(0)
        .Field("ballColliderRadiusOnCollectible", &BallConfig::ballColliderRadiusOnCollectible)
        .Above(0)
        .Field("spawnParticlesPrefab", &BallConfig::spawnParticlesPrefab);
    // A component without fields still needs its entry, because this is what ties the name to the
    // type.
    r.Component<AddPlayerComponent>("AddPlayerComponent");
    r.Component<BallBehaviour>("BallBehaviour");
    r.Component<BallPoolPrewarm>("BallPoolPrewarm").Field("prewarm", &BallPoolPrewarm::prewarm);
    r.Component<BallStackBehaviour>("BallStackBehaviour")
        .Field("spaceBetween", &BallStackBehaviour::spaceBetween)
        .Field("activeBallParent", &BallStackBehaviour::activeBallParent)
        .Field("stackedBallsParent", &BallStackBehaviour::stackedBallsParent);
}

void RegisterInputAndCamera(engine::TypeRegistry& r) {
    r.Component<DirectionInputDetector>("DirectionInputDetector");
    r.Component<DragInputDetector>("DragInputDetector");
    r.Component<SwipeDetector>("SwipeDetector");
    r.Component<SwipeDetectorContinuous>("SwipeDetectorContinuous");
    r.Component<InterpolateRigidBody>("InterpolateRigidBody").Field("rigidBody", &InterpolateRigidBody::rigidBody);
    // None of these fields has a limit, so zero and negative values pass registration.
    r.Component<PlayerCameraPosition>("PlayerCameraPosition")
        .Field("cameraHeight", &PlayerCameraPosition::cameraHeight)
        .Field("cameraDistance", &PlayerCameraPosition::cameraDistance)
        .Field("lookBehindBasketAmount", &PlayerCameraPosition::lookBehindBasketAmount)
        .Field("wallMargin", &PlayerCameraPosition::wallMargin);
    r.Component<PlayerCameraLookAt>("PlayerCameraLookAt");
    r.Component<BasketCameraLookAt>("BasketCameraLookAt");
    r.Component<CopyCameraPosition>("CopyCameraPosition");
    // No range is declared for the dampings, the weight or the fields of view; a
    // secondaryLookWeight of 1.5 passes, for example.
    r.Component<CameraRig>("CameraRig")
        .Field("followTarget", &CameraRig::followTarget)
        .Field("lookTarget", &CameraRig::lookTarget)
        .Field("secondaryLookTarget", &CameraRig::secondaryLookTarget)
        .Field("positionDamping", &CameraRig::positionDamping)
        .Field("lookDamping", &CameraRig::lookDamping)
        .Field("secondaryLookWeight", &CameraRig::secondaryLookWeight)
        .Field("minHorizontalFieldOfView", &CameraRig::minHorizontalFieldOfView)
        .Field("minVerticalFieldOfView", &CameraRig::minVerticalFieldOfView);
    // This entry and the two after it concern the round and the level, not input or cameras, but
    // they are registered here too.
    r.Component<RoundInstaller>("RoundInstaller").Field("mainCamera", &RoundInstaller::mainCamera);
    r.Component<LevelContentCheck>("LevelContentCheck");
    r.Component<GroundMaterialBehaviour>("GroundMaterialBehaviour");
}

// The two labels use the same field names but are separate types, so a field added to both needs a
// line in each chain.
void RegisterScoreViews(engine::TypeRegistry& r) {
    r.Component<PlayerScoreLabel>("PlayerScoreLabel")
        .Field("currentBonusText", &PlayerScoreLabel::currentBonusText)
        .Field("flashColor", &PlayerScoreLabel::flashColor);
    r.Component<EnemyScoreLabel>("EnemyScoreLabel")
        .Field("currentBonusText", &EnemyScoreLabel::currentBonusText)
        .Field("flashColor", &EnemyScoreLabel::flashColor);
    r.Component<BasketBehaviourView>("BasketBehaviourView")
        .Field("hoopSkinnedRenderer", &BasketBehaviourView::hoopSkinnedRenderer);
    r.Component<ScoreParticleView>("ScoreParticleView")
        .Field("playerScoreParticle", &ScoreParticleView::playerScoreParticle)
        .Field("enemyScoreParticle", &ScoreParticleView::enemyScoreParticle);
}

// A level's field names its opponent, so the field's tuning is registered with the opponent's.
void RegisterFieldConfig(engine::TypeRegistry& r) {
    // Each threshold is limited to 0 or more independently, so nothing here orders the double
    // threshold against the triple one. winConditionScoreCount starts at 1, which puts a win at
    // zero points out of range.
    ConfigAssetTypes::Register<FieldConfig>(r, "FieldConfig")
        .Field("DoublePointsThreshold", &FieldConfig::DoublePointsThreshold)
        .Min(0)
        .Field("TriplePointsThreshold", &FieldConfig::TriplePointsThreshold)
        .Min(0)
        .Field("winConditionScoreCount", &FieldConfig::winConditionScoreCount)
        .Min(1)
        .Field("colorTheme", &FieldConfig::colorTheme)
        .Field("enemyRespawn", &FieldConfig::enemyRespawn)
        .Field("ballRespawn", &FieldConfig::ballRespawn)
        .Field("enemyConfig", &FieldConfig::enemyConfig);
}

} // namespace

// The one entry point for the helpers above, which are local to this source file. A new helper has
// to be called here, or its types stay unknown to the registry. Call it before loading data that
// names these types.
void RegisterGameplayTypes(engine::TypeRegistry& registry) {
    RegisterFieldConfig(registry);
    RegisterInputConfig(registry);
    RegisterMovementConfig(registry);
    RegisterBalls(registry);
    RegisterInputAndCamera(registry);
    RegisterScoreViews(registry);
}

} // namespace Velmora
