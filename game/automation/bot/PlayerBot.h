#pragma once
// --autoplay: a player bot for tests and balance runs. It plays only through the touch screen, the
// way a finger would — pointer down, drags and up on the touch area for the joystick, quick strokes
// for swipes — and reads the world to decide: in Gameplay it walks to the nearest free ball until it
// carries `wanted` balls (or none are left), then walks into range of the basket and swipes towards
// it, ball after ball. Empty-handed, it swipes at an opponent holding a ball in reach (a tackle), and
// when every ball is carried it walks to the opponent to take one. While the swipe-to-attack lesson
// shows it does what the lesson asks: empty-handed, it walks to the opponent's ball and tackles.
// It decides in screen space, as a finger does: it projects the player and the thing it wants
// through the main camera and drags or swipes from the one's picture towards the other's. It never
// inverts the game's own turn from the screen into the world, so a picture that disagrees with the
// rules makes it fail.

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
    static constexpr float WaypointDistance = 1.5f; // world units: the stand-in for a target out of view
    // Drags the joystick, or swipes, from the player's picture towards `target`'s.
    void Walk(const engine::Vector3& from, const engine::Vector3& target);
    void Release();
    void StartSwipe(const engine::Vector3& from, const engine::Vector3& target);
    void ContinueSwipe();
    // The unit screen vector (pixels, y up) from where `from` is drawn to where `target` is drawn. A
    // target behind the camera is not drawn: then a point on the way to it, just beside `from`.
    engine::Vector2 ScreenDirection(const engine::Vector3& from, const engine::Vector3& target) const;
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
