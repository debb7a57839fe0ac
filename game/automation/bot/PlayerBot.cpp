#include "game/automation/bot/PlayerBot.h"

#include <limits>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/core/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/shared/GameState.h"
#include "game/shared/TutorialStep.h"

namespace Velmora {
namespace {

float Horizontal(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::math::Magnitude(engine::Vector2(b.x - a.x, b.z - a.z));
}

std::size_t Carried(const GameEntity& player) {
    std::size_t n = player.hasBallStack() ? player.ballStack()->stack.size() : 0;
    if (player.hasHands() && player.hands()->ball.Get()) ++n;
    return n;
}

} // namespace

PlayerBot::PlayerBot(engine::Engine& engine, Contexts& contexts) : PlayerBot(engine, contexts, Settings{}) {}

PlayerBot::PlayerBot(engine::Engine& engine, Contexts& contexts, Settings settings)
    : _engine(engine), _contexts(contexts), _settings(settings) {}

bool PlayerBot::AttackLesson() const {
    return TutorialStepIs(_contexts.meta, TutorialStep::SwipeToAttack);
}

bool PlayerBot::Playing() const {
    return InGameplay(_contexts.meta) && !_contexts.meta.isPaused();
}

engine::Vector2 PlayerBot::ScreenDirection(const engine::Vector3& from, const engine::Vector3& target) const {
    engine::Camera* camera = engine::Camera::Main(_engine);
    if (!camera) return {0, 0};
    const engine::Vector3 a = camera->WorldToScreenPoint(from);
    engine::Vector3 b = camera->WorldToScreenPoint(target);
    if (b.z <= camera->nearClipPlane) {
        const engine::Vector3 way(target.x - from.x, 0, target.z - from.z);
        b = camera->WorldToScreenPoint(from + engine::math::Normalize(way) * WaypointDistance);
    }
    return engine::math::Normalize(engine::Vector2(b.x - a.x, b.y - a.y));
}

GameEntity* PlayerBot::NearestFreeBall(const engine::Vector3& from) const {
    GameEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    static const ecs::Matcher freeBalls = GameMatcher::AllOf({GameMatcher::PickableBall(), GameMatcher::Collectible()});
    for (GameEntity* ball : _contexts.game.GetGroup(freeBalls)) {
        if (ball->hasActiveBall() || !ball->hasTransform()) continue;
        const engine::Vector3 p = ball->transform()->instance->Position();
        if (p.y < -1) continue;
        const float d = Horizontal(from, p);
        if (d < bestDistance) {
            bestDistance = d;
            best = ball;
        }
    }
    return best;
}

GameEntity* PlayerBot::BallCarrier(const engine::Vector3& from, float reach) const {
    GameEntity* best = nullptr;
    float bestDistance = reach;
    for (GameEntity* enemy : _contexts.game.GetGroup(GameMatcher::Enemy())) {
        if (!enemy->hasTransform() || !enemy->hasHands() || !enemy->hands()->ball.Get() || enemy->hasPushed()) continue;
        const float d = Horizontal(from, enemy->transform()->instance->Position());
        if (d < bestDistance) {
            bestDistance = d;
            best = enemy;
        }
    }
    return best;
}

void PlayerBot::Walk(const engine::Vector3& from, const engine::Vector3& target) {
    engine::Input& input = _engine.GetInput();
    if (_phase != Phase::Walking) {
        _centre = engine::Vector2(input.ScreenWidth() * 0.5f, input.ScreenHeight() * 0.3f);
        input.QueuePointer(engine::PointerPhase::Down, _centre);
        _phase = Phase::Walking;
    }
    _finger = _centre + ScreenDirection(from, target) * _settings.stickPixels;
    input.QueuePointer(engine::PointerPhase::Move, _finger);
}

void PlayerBot::Release() {
    // Lifted where it is: a finger jumping back to the centre would be a stroke, a swipe backwards.
    if (_phase == Phase::Walking) _engine.GetInput().QueuePointer(engine::PointerPhase::Up, _finger);
    _phase = Phase::Idle;
}

void PlayerBot::StartSwipe(const engine::Vector3& from, const engine::Vector3& target) {
    engine::Input& input = _engine.GetInput();
    _swipeFrom = engine::Vector2(input.ScreenWidth() * 0.5f, input.ScreenHeight() * 0.25f);
    _swipeStep = ScreenDirection(from, target) * (_settings.swipePixels / static_cast<float>(_settings.swipeFrames));
    _swipeFrame = 0;
    input.QueuePointer(engine::PointerPhase::Down, _swipeFrom);
    _phase = Phase::Swiping;
}

void PlayerBot::ContinueSwipe() {
    engine::Input& input = _engine.GetInput();
    ++_swipeFrame;
    const engine::Vector2 at = _swipeFrom + _swipeStep * static_cast<float>(_swipeFrame);
    if (_swipeFrame < _settings.swipeFrames) {
        input.QueuePointer(engine::PointerPhase::Move, at);
        return;
    }
    input.QueuePointer(engine::PointerPhase::Up, at);
    _phase = Phase::Cooldown;
    _cooldown = 20; // frames for the throw to land in a physics step and the next ball to reach the hands
}

void PlayerBot::BeforeFrame() {
    if (_phase == Phase::Swiping) return ContinueSwipe();
    if (_phase == Phase::Cooldown && --_cooldown > 0) return;
    if (_phase == Phase::Cooldown) _phase = Phase::Idle;
    GameEntity* player = _contexts.game.playerEntity();
    if (!Playing() || !player || !player->hasTransform()) return Release();

    const engine::Vector3 p = player->transform()->instance->Position();
    const std::size_t carried = Carried(*player);
    if (GameEntity* enemy = BallCarrier(p, _settings.tackleReach); enemy && carried == 0 && !player->hasStrikeAttack()) {
        if (_phase == Phase::Walking) return Release(); // let go of the stick before the stroke
        return StartSwipe(p, enemy->transform()->instance->Position());
    }
    if (AttackLesson()) {
        // The lesson asks for a tackle, and until one succeeds the opponent never shoots: with
        // empty hands the bot goes for the opponent's ball instead of collecting and scoring (a win
        // here would leave the lesson unlearnt for good). Balls picked up on the way are shot first.
        if (carried == 0) {
            if (GameEntity* enemy = BallCarrier(p, std::numeric_limits<float>::max()))
                return Walk(p, enemy->transform()->instance->Position());
            return Release(); // the opponent has no ball yet: wait for it to pick one up
        }
    }
    GameEntity* ball = NearestFreeBall(p);
    if (ball && carried < _settings.wanted) {
        return Walk(p, ball->transform()->instance->Position());
    }
    if (!ball && carried == 0) {
        // Every ball is carried: go and take one from the opponent.
        if (GameEntity* enemy = BallCarrier(p, std::numeric_limits<float>::max()))
            return Walk(p, enemy->transform()->instance->Position());
    }
    GameEntity* magnet = _contexts.game.ballMagnetEntity();
    if (carried == 0 || !magnet || !magnet->hasTransform()) return Release();
    const engine::Vector3 m = magnet->transform()->instance->Position();
    // Aimed at the basket's foot on the floor, which is drawn where the stroke on the floor must go.
    const engine::Vector3 basketFoot(m.x, p.y, m.z);
    if (Horizontal(p, m) > _settings.shootingRange) return Walk(p, basketFoot);
    if (_phase == Phase::Walking) return Release(); // let go of the stick before the stroke
    if (!player->hasHands() || !player->hands()->ball.Get()) return; // the next ball is on its way
    StartSwipe(p, basketFoot);
}

} // namespace Velmora
