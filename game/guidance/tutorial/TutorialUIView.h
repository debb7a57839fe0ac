#pragma once
// The world-space label of the tutorial: follows the player (player position + positionOffset) every
// frame, shows the step's text (translated through the table; the written text when the table has
// none) while a step shows, and hides when the step goes or a level starts loading. It faces the main
// camera (its plane parallel to the picture, upright on the screen) once the camera moved each frame,
// so it reads straight however the camera turns.

#include <string>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/shared/TutorialStep.h"
#include "game/services/localization/LocalizationService.h"

namespace engine {
class RectTransform;
class Text;
}

namespace Velmora {

class TutorialUIView final : public engine::Behaviour,
                             public engine::di::Injectable<TutorialUIView>,
                             public IAnyTutorialStepListener,
                             public IAnyTutorialStepRemovedListener,
                             public IAnyLevelLoadingListener {
public:
    engine::Text* tutorialText = nullptr;
    engine::Vector3 positionOffset{0, 2.5f, 0};

    // The localization service is optional (tests and tools run without the table).
    void Init(Contexts& contexts, LocalizationService* localization);
    void OnAnyTutorialStep(MetaEntity* entity, TutorialStep value) override;
    void OnAnyTutorialStepRemoved(MetaEntity* entity) override;
    void OnAnyLevelLoading(MetaEntity* entity, const engine::AsyncOperation& task) override;

    // The written text of a step and its translation code; empty for an unknown step.
    static const char* StepText(TutorialStep step);
    static const char* StepCode(TutorialStep step);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDetached() override; // also when it never woke (authored inactive)

private:
    Contexts* _contexts = nullptr;
    LocalizationService* _localization = nullptr;
    engine::RectTransform* _rectTransform = nullptr;
    int _faceCallback = 0;
    ecs::EntityRef<MetaEntity> _listenerEntity;
};

} // namespace Velmora
