/*
 * Registers enumerations, configs and components with the type registry under text names, tying
 * each listed field name to a C++ member. The chained calls describe the type opened at the start
 * of their statement, and a final call lets the animator state behaviours add themselves to the
 * same registry.
 */
#include "game/gameplay/enemy/ContactTypes.h"

#include "engine/animation/Animator.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/enemy/EnemyConfig.h"
#include "game/gameplay/enemy/EnemyState.h"
#include "game/gameplay/enemy/EnemyViewBehaviour.h"
#include "game/gameplay/obstacles/ObstacleType.h"
#include "game/gameplay/obstacles/Rotate.h"
#include "game/gameplay/ragdoll/AnimatorStateBehaviours.h"
#include "game/gameplay/ragdoll/PlayerAnimationBehaviour.h"
#include "game/gameplay/ragdoll/RagdollBehaviour.h"
#include "game/gameplay/ragdoll/RagdollGetUpBehaviour.h"
#include "game/gameplay/takeover/ImpactReceiver.h"
#include "game/gameplay/takeover/PushedCause.h"
#include "game/gameplay/takeover/TakeoverConfig.h"
#include "game/services/abtest/ConfigAssetTypes.h"

namespace Velmora {

void RegisterContactTypes(engine::TypeRegistry& r) {
    // Each name is a separate string from its enumerator, so a new state needs its own pair here,
    // and renaming the enumerator alone leaves the registered name unchanged.
    r.Enum<EnemyState>("EnemyState", {{"Idle", EnemyState::Idle},
                                      {"SearchingForBall", EnemyState::SearchingForBall},
                                      {"GoingToShootPosition", EnemyState::GoingToShootPosition},
                                      {"Shooting", EnemyState::Shooting},
                                      {"ChasingOpponent", EnemyState::ChasingOpponent},
                                      {"AttackingOpponent", EnemyState::AttackingOpponent},
                                      {"Falling", EnemyState::Falling}});
    // These are the causes a push can be registered with; the text has to stay in step with any
    // data that uses it.
    r.Enum<PushedCause>("PushedCause", {{"CaptureAttack", PushedCause::CaptureAttack},
                                        {"TackleAttack", PushedCause::TackleAttack},
                                        {"Obstacle", PushedCause::Obstacle},
                                        {"KnockoutBall", PushedCause::KnockoutBall}});
    // The spelling PendulumBumped is part of the registered name, so correcting it here would also
    // change the name that data must use.
    r.Enum<ObstacleType>("ObstacleType", {{"VerticalBumper", ObstacleType::VerticalBumper},
                                          {"SlideBumper", ObstacleType::SlideBumper},
                                          {"PendulumBumped", ObstacleType::PendulumBumped}});
    // Each Min(0) belongs to the Field just before it, so speed and acceleration both have a lower
    // bound of zero while the two prefab fields have none.
    ConfigAssetTypes::Register<EnemyConfig>(r, "EnemyConfig")
        .Field("enemyPrefab", &EnemyConfig::enemyPrefab)
        .Field("spawnParticlesPrefab", &EnemyConfig::spawnParticlesPrefab)
        .Field("speed", &EnemyConfig::speed)
        .Min(0)
        .Field("acceleration", &EnemyConfig::acceleration)
        .Min(0);
    // Goes through the config registration like EnemyConfig, not through Component, because it is
    // a config and not a behaviour on an object.
    ConfigAssetTypes::Register<TakeoverConfig>(r, "TakeoverConfig").Field("captureTakeover", &TakeoverConfig::captureTakeover);
    r.Component<EnemyViewBehaviour>("EnemyViewBehaviour");
    r.Component<ImpactReceiver>("ImpactReceiver").Field("mass", &ImpactReceiver::mass).Field("impact", &ImpactReceiver::impact);
    // The enemy's fall test reads the head registered here, and the player's camera target reads
    // ragdollRigidbody.
    r.Component<RagdollGetUpBehaviour>("RagdollGetUpBehaviour")
        .Field("animator", &RagdollGetUpBehaviour::animator)
        .Field("ragdollRigidbody", &RagdollGetUpBehaviour::ragdollRigidbody)
        .Field("mainRigidbody", &RagdollGetUpBehaviour::mainRigidbody)
        .Field("footL", &RagdollGetUpBehaviour::footL)
        .Field("footR", &RagdollGetUpBehaviour::footR)
        .Field("head", &RagdollGetUpBehaviour::head)
        .Field("model", &RagdollGetUpBehaviour::model);
    r.Component<RagdollBehaviour>("RagdollBehaviour").Field("collisionDetectionMode", &RagdollBehaviour::collisionDetectionMode);
    // The member pointer is formed in this function, so the underscored field must stay accessible
    // from here.
    r.Component<PlayerAnimationBehaviour>("PlayerAnimationBehaviour")
        .Field("_impactReceiver", &PlayerAnimationBehaviour::_impactReceiver);
    r.Component<Rotate>("Rotate")
        .Field("amount", &Rotate::amount)
        .Field("isLocal", &Rotate::isLocal)
        .Field("eulerAngles", &Rotate::eulerAngles)
        .Field("speedFactor", &Rotate::speedFactor);
    RegisterAnimatorStateBehaviours(r);
}

} // namespace Velmora
