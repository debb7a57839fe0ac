#pragma once
// What the round's feedback shows: the effect templates (particle systems under an object with a
// DespawnAfter, so the pool takes them back), the colours of a goal burst by points, and how strongly
// and how long each kind of event shakes the camera. Authored on the game scene's FeedbackInstaller.

#include <memory>

#include "engine/math/Math.h"

namespace engine {
class Template;
}

namespace Velmora {

struct FeedbackConfig {
    std::shared_ptr<engine::Template> goalBurst;
    std::shared_ptr<engine::Template> pickupSparkle;
    std::shared_ptr<engine::Template> collectSparkle;
    std::shared_ptr<engine::Template> tackleStar;
    std::shared_ptr<engine::Template> knockoutBurst;
    std::shared_ptr<engine::Template> bumperPuff;
    std::shared_ptr<engine::Template> confetti;

    engine::Color onePointColor{1, 0.95f, 0.55f, 1};
    engine::Color twoPointColor{0.3f, 0.8f, 1, 1};
    engine::Color threePointColor{1, 0.8f, 0.1f, 1};
    engine::Color bonusColor{1, 0.3f, 0.9f, 1};
    engine::Color enemyGoalColor{1, 0.35f, 0.3f, 1};

    // Camera shake per kind: strength (world units) and seconds.
    float goalShake = 0.06f, bigGoalShake = 0.12f, tackleShake = 0.1f, knockoutShake = 0.22f, bumperShake = 0.08f;
    float shakeSeconds = 0.25f, knockoutShakeSeconds = 0.4f;
    // Frames the picture holds on a knockout.
    int knockoutHitStopFrames = 4;
};

} // namespace Velmora
