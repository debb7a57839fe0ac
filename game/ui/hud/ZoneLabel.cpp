/*
 * Writes the current zone's number into a Text. Init finds the label, registers for zone changes
 * and shows a zone that is already set; OnDestroy ends the registration.
 */
#include "game/ui/hud/ZoneLabel.h"

#include <string>

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void ZoneLabel::Init(Contexts& contexts) {
    _label = GetSceneObject().GetComponentInChildren<engine::Text>(true);
    if (!_label) UiProblems::Report(GetSceneObject(), "ZoneLabel", "_label", "no Text on the object or below it");
    // Registration goes ahead even without a label; the handler then does nothing.
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyCurrentZoneListener(this);
    _listener = listener;
    if (contexts.meta.hasCurrentZone())
        OnAnyCurrentZone(nullptr, contexts.meta.currentZone()->number, contexts.meta.currentZone()->config);
}

void ZoneLabel::OnAnyCurrentZone(MetaEntity*, std::int32_t number, const ZoneConfig*) {
    // Zone number 0 with offset 1 shows "1".
    if (_label) _label->SetText(std::to_string(number + offset));
}

void ZoneLabel::OnDestroy() {
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
