/*
 * Finds the named character and the opposing one among the game entities, then puts the target
 * through the same ragdoll steps a get-up needs: collision and navigation off, Pushed added, bones
 * limp, get-up routine started, impulses last. Each refusal returns a message before anything has
 * been changed.
 */
#include "game/gameplay/ragdoll/RagdollCommands.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/gameplay/ragdoll/RagdollGetUpBehaviour.h"
#include "game/gameplay/takeover/PushedCause.h"

namespace Velmora {

RagdollCommands::RagdollCommands(Contexts& contexts, MovementConfig& movementConfig, engine::DevConsole& console)
    : _contexts(contexts), _movementConfig(movementConfig), _commands(console) {
    _commands.Add("KnockDown", *this, &RagdollCommands::KnockDown, {"who"},
                  "knocks the Player or the Enemy down into a ragdoll that gets up again");
}

std::string RagdollCommands::KnockDown(const std::string& who) {
    if (who != "Player" && who != "Enemy") return "who must be Player or Enemy, not '" + who + "'";
    GameEntity* player = _contexts.game.playerEntity();
    GameEntity* enemy = nullptr;
    // Only the first enemy of the group is taken; with several in play the others are ignored.
    for (GameEntity* e : _contexts.game.GetGroup(GameMatcher::Enemy())) {
        enemy = e;
        break;
    }
    GameEntity* target = who == "Player" ? player : enemy;
    GameEntity* other = who == "Player" ? enemy : player;
    if (!target || !target->hasRagdoll() || !target->ragdoll()->ragdollGetUp || !target->hasTransform())
        return "no " + who + " in play to knock down";
    if (target->hasPushed()) return who + " is down already";
    if (target->hasNavAgent() && target->navAgent()->NavAgent) target->navAgent()->NavAgent->SetEnabled(false);
    if (target->hasCollider() && target->collider()->value) target->collider()->value->SetEnabled(false);
    // Pushed marks the target as down until GetUpRoutine removes it, which is what the check above
    // relies on.
    target->AddPushed(PushedCause::KnockoutBall);
    RagdollGetUpBehaviour& ragdoll = *target->ragdoll()->ragdollGetUp;
    // The bones must stop being kinematic before the impulses below, since a kinematic body does
    // not respond to forces.
    ragdoll.SwitchRagdoll(true);
    ragdoll.GetUp();
    const engine::Vector3 at = target->transform()->instance->Position();
    // With the other character at (0, 0, 0) and the target at (3, 2, 4), the height is dropped and
    // (3, 0, 4) becomes (0.9, 0, 1.2). Without another character the push goes along +z.
    engine::Vector3 away = other && other->hasTransform() ? at - other->transform()->instance->Position() : engine::Vector3(0, 0, 1);
    away.y = 0;
    // A knockout from a metre and a half, thrown up less than a ball throws: the body is down at once.
    away = glm::length(away) > 1e-3f ? glm::normalize(away) * 1.5f : engine::Vector3(0, 0, 1.5f);
    ragdoll.ApplyCustomForce(away * _movementConfig.knockoutForceBallPower, engine::ForceMode::Impulse);
    ragdoll.ApplyCustomForce(engine::Vector3(0, _movementConfig.knockoutBallVerticalUpPower * 0.4f, 0), engine::ForceMode::Impulse);
    return who + " knocked down";
}

} // namespace Velmora
