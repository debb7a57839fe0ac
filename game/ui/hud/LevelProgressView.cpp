/*
 * Copies each reported progress value into an image's fill. Init empties the fill and registers a
 * listener entity, which OnDestroy removes again.
 */
#include "game/ui/hud/LevelProgressView.h"

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void LevelProgressView::Init(Contexts& contexts) {
    // A missing image is reported once here; later values are then ignored.
    if (!fill) UiProblems::Report(GetSceneObject(), "LevelProgressView", "fill", "not set; the progress is not shown");
    else fill->fillAmount = 0;
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyLevelProgressListener(this);
    _listener = listener;
}

void LevelProgressView::OnAnyLevelProgress(MetaEntity*, float value) {
    if (fill) fill->fillAmount = value;
}

void LevelProgressView::OnDestroy() {
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
