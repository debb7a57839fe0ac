/*
 * Describes the state of the round as one JSON object at a fixed minimum spacing. Advance is given
 * the current time and decides whether a snapshot is due; Take then reads the Game and Meta
 * contexts without changing them. Things that don't exist at that moment are written as null, so
 * the top-level keys are the same in each snapshot.
 */
#include "game/automation/RoundSnapshots.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/automation/EventLog.h"
#include "engine/scene/Transform.h"
#include "game/gameplay/enemy/EnemyState.h"

namespace Velmora {
namespace {

nlohmann::json Vec(const engine::Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

std::size_t Carried(const GameEntity& character) {
    // A ball in the hands is not part of the stack and is added to it: three stacked and one held
    // give 4. Without a stack the count starts at 0.
    std::size_t n = character.hasBallStack() ? character.ballStack()->stack.size() : 0;
    if (character.hasHands() && character.hands()->ball.Get()) ++n;
    return n;
}

} // namespace

RoundSnapshots::RoundSnapshots(Contexts& contexts, engine::EventLog& log, double interval)
    : _contexts(contexts), _log(log), _interval(interval) {}

void RoundSnapshots::Advance(double now) {
    // An interval of zero or less turns snapshots off.
    if (_interval <= 0 || now < _next) return;
    // Counted from the actual time, not from the missed deadline: with interval 0.5 and a frame at
    // 1.02 the next is due at 1.52. After a long frame there is one snapshot, not a burst to catch
    // up.
    _next = now + _interval;
    _log.Write("Snapshot", Take(_contexts));
}

nlohmann::json RoundSnapshots::Take(Contexts& contexts) {
    nlohmann::json s = nlohmann::json::object();
    if (GameEntity* player = contexts.game.playerEntity(); player && player->hasTransform()) {
        const engine::Transform& t = *player->transform()->instance;
        nlohmann::json flags = nlohmann::json::array();
        if (player->isFalling()) flags.push_back("Falling");
        if (player->hasPushed()) flags.push_back("Pushed");
        if (player->hasStrikeAttack()) flags.push_back("StrikeAttack");
        if (player->hasCharacterScoreOverride()) flags.push_back("ScoreOverride");
        s["player"] = {{"position", Vec(t.Position())}, {"facing", Vec(t.Forward())}, {"carried", Carried(*player)},
                       {"flags", flags}};
    } else {
        s["player"] = nullptr;
    }
    // Stays null unless the loop finds an enemy with a transform; the first one found is described
    // and the rest are ignored.
    s["enemy"] = nullptr;
    for (GameEntity* enemy : contexts.game.GetGroup(GameMatcher::Enemy()))
        if (enemy->hasTransform()) {
            s["enemy"] = {{"position", Vec(enemy->transform()->instance->Position())},
                          {"state", EnemyStateName(enemy->enemy()->currentState)},
                          {"carried", Carried(*enemy)}};
            break;
        }
    std::size_t free = 0;
    // A ball counts as free when it is both pickable and collectible and has no ActiveBall.
    for (GameEntity* ball : contexts.game.GetGroup(GameMatcher::AllOf({GameMatcher::PickableBall(), GameMatcher::Collectible()})))
        if (!ball->hasActiveBall()) ++free;
    s["freeBalls"] = free;
    GameEntity* basket = contexts.game.basketEntity();
    s["basket"] = basket && basket->hasTransform() ? Vec(basket->transform()->instance->Position()) : nlohmann::json(nullptr);
    // Null means there is no score component, which differs from a score of 0.
    s["playerScore"] = contexts.meta.hasPlayerScore() ? nlohmann::json(contexts.meta.playerScore()->value) : nlohmann::json(nullptr);
    s["enemyScore"] = contexts.meta.hasEnemyScore() ? nlohmann::json(contexts.meta.enemyScore()->value) : nlohmann::json(nullptr);
    return s;
}

} // namespace Velmora
