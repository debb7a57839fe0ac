#include "game/automation/bot/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/core/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/flow/levels/FieldConfig.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/gameplay/shooting/PlayerBallShootingSystem.h"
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

constexpr std::uint32_t NoiseStream = 0x9E3779B9u; // keeps the bot's numbers apart from the game's

} // namespace

const char* BotSkillName(BotSkill skill) {
    switch (skill) {
    case BotSkill::Novice: return "novice";
    case BotSkill::Average: return "average";
    case BotSkill::Expert: return "expert";
    }
    return "average";
}

std::optional<BotSkill> BotSkillFromName(std::string_view name) {
    for (BotSkill skill : {BotSkill::Novice, BotSkill::Average, BotSkill::Expert})
        if (name == BotSkillName(skill)) return skill;
    return std::nullopt;
}

PlayerBot::Settings PlayerBot::Settings::For(BotSkill skill) {
    Settings s;
    switch (skill) {
    case BotSkill::Novice:
        // A first-time player: a sixth of a second late to every change, a pause before each stroke,
        // strokes that stray (about one in a hundred misses the basket's cone) and vary in speed and
        // length, only close shots, no tackles.
        s.tackles = false;
        s.reactionFrames = 10;
        s.decisionFrames = 15;
        s.aimNoiseDegrees = 12;
        s.stickNoiseDegrees = 10;
        s.swipeFramesNoise = 1;
        s.swipePixelsNoise = 0.15f;
        break;
    case BotSkill::Average: break;
    case BotSkill::Expert:
        // Plays like the average bot but throws from the 3-point distance when it is behind.
        s.longShots = true;
        break;
    }
    return s;
}

PlayerBot::PlayerBot(engine::Engine& engine, Contexts& contexts) : PlayerBot(engine, contexts, Settings{}) {}

PlayerBot::PlayerBot(engine::Engine& engine, Contexts& contexts, Settings settings)
    : _engine(engine), _contexts(contexts), _settings(settings), _random(engine.Config().seed ^ NoiseStream) {}

PlayerBot::PlayerBot(engine::Engine& engine, Contexts& contexts, BotSkill skill)
    : PlayerBot(engine, contexts, Settings::For(skill)) {}

float PlayerBot::Noise(float spread) {
    if (spread <= 0) return 0;
    // Box-Muller over the generator's own uniform numbers: the same draws with every standard library.
    const float u = 1.0f - _random.Value();
    const float v = _random.Value();
    return spread * std::sqrt(-2.0f * std::log(u)) * std::cos(2.0f * engine::math::Pi * v);
}

engine::Vector2 PlayerBot::Rotated(const engine::Vector2& v, float degrees) const {
    if (degrees == 0) return v;
    const float r = degrees * engine::math::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float PlayerBot::ShootingRange() const {
    if (!_settings.longShots) return _settings.shootingRange;
    const auto& meta = _contexts.meta;
    if (!meta.hasPlayerScore() || !meta.hasEnemyScore() || !meta.hasCurrentLevel()) return _settings.shootingRange;
    // Both sides count down: the opponent leads when it has fewer points left.
    if (meta.enemyScore()->value >= meta.playerScore()->value) return _settings.shootingRange;
    const LevelConfig* level = meta.currentLevel()->levelConfig;
    if (!level || !level->fieldConfig) return _settings.shootingRange;
    const float far = level->fieldConfig->TriplePointsThreshold + 1.0f;
    return std::clamp(far, _settings.shootingRange, PlayerBallShootingSystem::MaxBasketMagnetDistance - 1.0f);
}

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
    _finger = _centre + Rotated(ScreenDirection(from, target), Noise(_settings.stickNoiseDegrees)) * _settings.stickPixels;
    input.QueuePointer(engine::PointerPhase::Move, _finger);
    _lookIn = _settings.reactionFrames;
    _decided = 0;
}

void PlayerBot::Release() {
    // Lifted where it is: a finger jumping back to the centre would be a stroke, a swipe backwards.
    if (_phase == Phase::Walking) _engine.GetInput().QueuePointer(engine::PointerPhase::Up, _finger);
    _phase = Phase::Idle;
}

void PlayerBot::Swipe(const engine::Vector3& from, const engine::Vector3& target) {
    if (_decided < _settings.decisionFrames) {
        if (_phase == Phase::Walking) Release();
        _phase = Phase::Deciding;
        ++_decided;
        return;
    }
    _decided = 0;
    StartSwipe(from, target);
}

void PlayerBot::StartSwipe(const engine::Vector3& from, const engine::Vector3& target) {
    engine::Input& input = _engine.GetInput();
    _swipeFrom = engine::Vector2(input.ScreenWidth() * 0.5f, input.ScreenHeight() * 0.25f);
    _swipeFramesNow = _settings.swipeFrames;
    if (_settings.swipeFramesNoise > 0)
        _swipeFramesNow = std::max(2, _swipeFramesNow + _random.Range(-_settings.swipeFramesNoise, _settings.swipeFramesNoise + 1));
    const float length = _settings.swipePixels * std::max(0.5f, 1.0f + Noise(_settings.swipePixelsNoise));
    _swipeStep = Rotated(ScreenDirection(from, target), Noise(_settings.aimNoiseDegrees)) *
                 (length / static_cast<float>(_swipeFramesNow));
    _swipeFrame = 0;
    input.QueuePointer(engine::PointerPhase::Down, _swipeFrom);
    _phase = Phase::Swiping;
}

void PlayerBot::ContinueSwipe() {
    engine::Input& input = _engine.GetInput();
    ++_swipeFrame;
    const engine::Vector2 at = _swipeFrom + _swipeStep * static_cast<float>(_swipeFrame);
    if (_swipeFrame < _swipeFramesNow) {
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
    // Slow to react: the drag keeps its direction until the bot looks again.
    if (_phase == Phase::Walking && _lookIn > 0 && Playing()) {
        --_lookIn;
        return;
    }
    GameEntity* player = _contexts.game.playerEntity();
    if (!Playing() || !player || !player->hasTransform()) return Release();

    const engine::Vector3 p = player->transform()->instance->Position();
    const std::size_t carried = Carried(*player);
    // A bot that does not tackle still does when it must: in the attack lesson, and when the opponent
    // holds every ball left (a first-time player's opponent never shoots them away).
    const bool mayTackle = _settings.tackles || AttackLesson() || !NearestFreeBall(p);
    if (GameEntity* enemy = BallCarrier(p, _settings.tackleReach);
        enemy && carried == 0 && !player->hasStrikeAttack() && mayTackle) {
        if (_phase == Phase::Walking) return Release(); // let go of the stick before the stroke
        return Swipe(p, enemy->transform()->instance->Position());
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
    if (Horizontal(p, m) > ShootingRange()) return Walk(p, basketFoot);
    if (_phase == Phase::Walking) return Release(); // let go of the stick before the stroke
    if (!player->hasHands() || !player->hands()->ball.Get()) return; // the next ball is on its way
    Swipe(p, basketFoot);
}

} // namespace Velmora
