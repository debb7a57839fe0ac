#pragma once
// The guide line of the shooting and attacking steps: from one unit above the player to the basket
// magnet (SwipeToShoot) or one unit above the opponent (SwipeToAttack), with arrows moving along it
// (the arrow material's main-texture offset, looping). Hidden when the step goes or a level loads.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tweens.h"
#include "game/shared/TutorialStep.h"

namespace engine {
class LineRenderer;
}

namespace Velmora {

class TutorialShootArrowView final : public engine::Behaviour,
                                     public engine::di::Injectable<TutorialShootArrowView>,
                                     public IAnyTutorialStepListener,
                                     public IAnyTutorialStepRemovedListener,
                                     public IAnyLevelLoadingListener {
public:
    engine::LineRenderer* lineRenderer = nullptr;
    engine::LineRenderer* swipeArrowsRenderer = nullptr;
    ecs::EntityRef<GameEntity> arrowTarget;

    void Init(Contexts& contexts);
    void OnAnyTutorialStep(MetaEntity* entity, TutorialStep value) override;
    void OnAnyTutorialStepRemoved(MetaEntity* entity) override;
    void OnAnyLevelLoading(MetaEntity* entity, const engine::AsyncOperation& task) override;

protected:
    void Update() override;
    void OnDetached() override; // also when it never woke (authored inactive)

private:
    void Hide();
    void KillTween();

    Contexts* _contexts = nullptr;
    engine::tweens::Vector2Tween _arrowTween;
    ecs::EntityRef<MetaEntity> _listenerEntity;
};

} // namespace Velmora
