#pragma once
// --autoplay: a player bot for tests and balance runs. It plays only through the touch screen, the
// way a finger would — pointer down, drags and up on the touch area for the joystick, quick strokes
// for swipes — and reads the world to decide: in Gameplay it walks to the nearest free ball until it
// carries `wanted` balls (or none are left), then walks into range of the basket and swipes towards
// it, ball after ball. Empty-handed, it swipes at an opponent holding a ball in reach (a tackle), and
// when every ball is carried it walks to the opponent to take one. While the swipe-to-attack lesson
// shows it does what the lesson asks: empty-handed, it walks to the opponent's ball and tackles.
// Screen directions come from the main camera's heading, as the game turns them.

#include <cstddef>

#include "ecsgen/Contexts.h"
#include "engine/math/Math.h"

namespace engine {
class Engine;
}

namespace Velmora {

class PlayerBot {
public:
    struct Settings {
        std::size_t wanted = 3;      // balls to collect before shooting
        float shootingRange = 5.0f;  // horizontal distance to the basket to shoot from
        float stickPixels = 180;     // joystick drag from its centre
        float swipePixels = 320;     // length of a swipe stroke
        int swipeFrames = 4;         // frames a stroke takes
        float tackleReach = 3.0f;    // empty-handed, swipe at an opponent holding a ball this close
    };

    PlayerBot(engine::Engine& engine, Contexts& contexts);
    PlayerBot(engine::Engine& engine, Contexts& contexts, Settings settings);

    // Decides and queues this frame's pointer events; call once before every frame.
    void BeforeFrame();

private:
    enum class Phase { Idle, Walking, Swiping, Cooldown };
    void Walk(const engine::Vector3& worldDirection);
    void Release();
    void StartSwipe(const engine::Vector3& worldDirection);
    void ContinueSwipe();
    // The screen vector (pixels, y up) whose joystick or swipe the game turns into `worldDirection`.
    engine::Vector2 ScreenDirection(const engine::Vector3& worldDirection) const;
    GameEntity* NearestFreeBall(const engine::Vector3& from) const;
    // The nearest opponent holding a ball closer than `reach` to `from`, or null.
    GameEntity* BallCarrier(const engine::Vector3& from, float reach) const;
    bool Playing() const;
    // The swipe-to-attack lesson is showing: it ends only with a successful tackle.
    bool AttackLesson() const;

    engine::Engine& _engine;
    Contexts& _contexts;
    Settings _settings;
    Phase _phase = Phase::Idle;
    engine::Vector2 _centre{0};
    engine::Vector2 _finger{0};
    engine::Vector2 _swipeFrom{0};
    engine::Vector2 _swipeStep{0};
    int _swipeFrame = 0;
    int _cooldown = 0;
};

} // namespace Velmora
