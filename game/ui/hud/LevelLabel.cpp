/*
 * Writes a level number into the Text beside it. Init finds the Text, registers a listener entity
 * and shows a level that is already set; later changes arrive through OnAnyCurrentLevel.
 */
#include "game/ui/hud/LevelLabel.h"

#include <string>

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/flow/levels/LevelService.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void LevelLabel::Init(Contexts& contexts, LevelService& levelService) {
    _levelService = &levelService;
    _label = GetSceneObject().GetComponent<engine::Text>();
    if (!_label) UiProblems::Report(GetSceneObject(), "LevelLabel", "_label", "no Text on the object");
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyCurrentLevelListener(this);
    _listener = listener;
    // A level set before this listener existed is shown here, without waiting for the next change.
    if (contexts.meta.hasCurrentLevel())
        OnAnyCurrentLevel(nullptr, contexts.meta.currentLevel()->number, contexts.meta.currentLevel()->levelConfig);
}

void LevelLabel::OnAnyCurrentLevel(MetaEntity*, std::int32_t number, const LevelConfig*) {
    if (!_label) return;
    // In Absolute mode the event's number is ignored and only serves as the signal to ask again.
    // Number 0 with offset 1 shows "1".
    int n = mode == Mode::WithinZone ? number : _levelService->GetTotalCompletedLevels();
    _label->SetText(std::to_string(n + offset));
}

void LevelLabel::OnDestroy() {
    // The listener component holds a plain pointer to this label, so its entity must go when the
    // label does.
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
