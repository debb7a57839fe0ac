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
// Its skill changes only what a human's skill changes: how late it reacts to what it sees, how long it
// stands before a stroke, how far its strokes and drags stray and how long they take (noise from a
// generator seeded with the run's seed, so a run repeats), whether it throws from 2- and 3-point
// distances when the opponent leads, and whether it tackles. The average bot has no noise and no delay.

#include <cstddef>
#include <optional>
#include <string_view>

#include "ecsgen/Contexts.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace engine {
class Engine;
}

namespace Velmora {

enum class BotSkill { Novice, Average, Expert };
const char* BotSkillName(BotSkill skill);
// "novice", "average" or "expert"; nothing for any other name.
std::optional<BotSkill> BotSkillFromName(std::string_view name);

class PlayerBot {
public:
    struct Settings {
        std::size_t wanted = 3;      // balls to collect before shooting
        float shootingRange = 5.0f;  // horizontal distance to the basket to shoot from
        float stickPixels = 180;     // joystick drag from its centre
        float swipePixels = 320;     // length of a swipe stroke
        int swipeFrames = 4;         // frames a stroke takes
        float tackleReach = 3.0f;    // empty-handed, swipe at an opponent holding a ball this close
        bool tackles = true;         // swipes at a ball carrier in reach (always in the attack lesson, and
                                     // when the opponent holds every ball left)
        bool longShots = false;      // when the opponent leads, throws from the field's 3- (else 2-) point distance
        int reactionFrames = 0;      // frames a drag keeps its direction before the bot looks again
        int decisionFrames = 0;      // frames it stands still before a stroke
        float aimNoiseDegrees = 0;   // spread (standard deviation) of a stroke's direction
        float stickNoiseDegrees = 0; // spread of a drag's direction, drawn at each look
        int swipeFramesNoise = 0;    // a stroke takes up to this many frames more or fewer
        float swipePixelsNoise = 0;  // spread of a stroke's length, as a share of swipePixels

        static Settings For(BotSkill skill);
    };

    PlayerBot(engine::Engine& engine, Contexts& contexts);
    PlayerBot(engine::Engine& engine, Contexts& contexts, Settings settings);
    PlayerBot(engine::Engine& engine, Contexts& contexts, BotSkill skill);

    // Decides and queues this frame's pointer events; call once before every frame.
    void BeforeFrame();

private:
    enum class Phase { Idle, Walking, Deciding, Swiping, Cooldown };
    static constexpr float WaypointDistance = 1.5f; // world units: the stand-in for a target out of view
    // Drags the joystick, or swipes, from the player's picture towards `target`'s.
    void Walk(const engine::Vector3& from, const engine::Vector3& target);
    void Release();
    // Stands for decisionFrames first, then strokes.
    void Swipe(const engine::Vector3& from, const engine::Vector3& target);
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
    // Horizontal distance to the basket to throw from: farther when long shots are allowed and the
    // opponent leads.
    float ShootingRange() const;
    // A normal draw of the given spread (0: none, and nothing drawn).
    float Noise(float spread);
    engine::Vector2 Rotated(const engine::Vector2& v, float degrees) const;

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
    int _swipeFramesNow = 0;  // this stroke's frames
    int _lookIn = 0;          // frames before the drag's direction is looked at again
    int _decided = 0;         // frames stood before the next stroke
    engine::Random _random;   // the noise: its own numbers, so the game's draws stay as they are
};

} // namespace Velmora
