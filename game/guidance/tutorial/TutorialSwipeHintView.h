#pragma once
// The on-screen gesture of a tutorial step: a finger (`finger`) that slides again and again the way the
// player's finger should, with an arrow (`arrow`) turned along the same way. DragToMove drags up the
// screen; SwipeToShoot swipes from the player towards the basket magnet and SwipeToAttack towards the
// opponent, each direction being the camera's screen projection of player → target, so the gesture
// always matches what the touch input reads. The gesture starts below the player's place on the screen.
// With the first two steps (the first level of a new player) `scoreHint` says how a level is won: the
// score counts down to zero. Shown while one of these steps shows; hidden when the step goes or a level
// loads.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/shared/TutorialStep.h"

namespace engine {
class Image;
class SceneObject;
} // namespace engine

namespace Velmora {

class TutorialSwipeHintView final : public engine::Behaviour,
                                    public engine::di::Injectable<TutorialSwipeHintView>,
                                    public IAnyTutorialStepListener,
                                    public IAnyTutorialStepRemovedListener,
                                    public IAnyLevelLoadingListener {
public:
    // Authored.
    engine::Image* finger = nullptr;
    engine::Image* arrow = nullptr;
    engine::SceneObject* scoreHint = nullptr;
    float distance = 260;    // canvas units the finger travels
    float period = 1.2f;     // seconds of one slide, its fade included
    float startBelow = 220;  // canvas units below the player's place where the gesture starts

    void Init(Contexts& contexts);
    void OnAnyTutorialStep(MetaEntity* entity, TutorialStep value) override;
    void OnAnyTutorialStepRemoved(MetaEntity* entity) override;
    void OnAnyLevelLoading(MetaEntity* entity, const engine::AsyncOperation& task) override;

    // The screen direction (y up, unit length) of the gesture of `step`, or zero when it has none now.
    engine::Vector2 Direction(TutorialStep step) const;

protected:
    void Update() override;
    void OnDetached() override; // also when it never woke (authored inactive)

private:
    void Hide();

    Contexts* _contexts = nullptr;
    TutorialStep _step = TutorialStep::DragToMove;
    float _shownAt = 0;
    ecs::EntityRef<MetaEntity> _listenerEntity;
};

} // namespace Velmora
