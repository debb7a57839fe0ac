#pragma once
// The pulsing ring of the ball-capture step: while that step shows it spins (360° about z every
// rotationDuration) and pulses its scale (scaleStrenght over scaleDuration); hidden otherwise. Once
// the step was completed the view stays inert.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tweens.h"
#include "game/guidance/tutorial/TutorialService.h"

namespace Velmora {

class TutorialCaptureLineView final : public engine::Behaviour,
                                      public engine::di::Injectable<TutorialCaptureLineView>,
                                      public IAnyTutorialStepListener,
                                      public IAnyTutorialStepRemovedListener {
public:
    float rotationDuration = 2;
    float scaleDuration = 1;
    float scaleStrenght = 0.2f;

    void Init(Contexts& contexts, TutorialService& tutorial);
    void OnAnyTutorialStep(MetaEntity* entity, TutorialStep value) override;
    void OnAnyTutorialStepRemoved(MetaEntity* entity) override;

protected:
    void OnDetached() override; // also when it never woke (authored inactive)

private:
    engine::tweens::Vector3Tween _rotation;
    engine::tweens::VibrationTween _punch;
    ecs::EntityRef<MetaEntity> _listenerEntity;
};

} // namespace Velmora
