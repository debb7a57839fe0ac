#pragma once
// A loose or flying ball that bounces sounds: off the hoop, the board or the pole (near the score
// trigger) a rim clang, off the floor a landing thud, both louder the harder it hit. The bounce is
// read from the ball's velocity once per rendered frame (a falling ball that now rises, or one whose
// horizontal motion turned back), at most one sound a quarter second per ball; balls steered by a
// magnet are left out (their turns are the steering). What each ball did last is kept by entity.

#include <unordered_map>
#include <vector>

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/math/Math.h"
// Injected by type: complete here.
#include "game/guidance/feedback/FeedbackPlayer.h"

namespace Velmora {

class BounceFeedbackSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<BounceFeedbackSystem> {
public:
    explicit BounceFeedbackSystem(Contexts& contexts);
    void Init(FeedbackPlayer& feedback, engine::Engine& engine) {
        _feedback = &feedback;
        _engine = &engine;
    }
    void Execute() override;

private:
    struct Seen {
        engine::Vector3 velocity{0};
        float quietUntil = 0; // unscaled seconds
    };
    bool Check(GameEntity& ball, const engine::Vector3& before, const engine::Vector3& now);

    Contexts& _contexts;
    ecs::TypedGroup<GameEntity> _balls;
    FeedbackPlayer* _feedback = nullptr;
    engine::Engine* _engine = nullptr;
    std::vector<GameEntity*> _buffer;
    std::unordered_map<int, Seen> _seen; // by creation index
};

} // namespace Velmora
