/*
 * Mirrors the current zone's name key into the LocalizeLabel beside it, through a listener entity
 * that lives from Init to OnDestroy. Init also applies a zone that is already set.
 */
#include "game/ui/hud/ZoneNameLabel.h"

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/flow/levels/ZoneConfig.h"
#include "game/services/localization/LocalizeLabel.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void ZoneNameLabel::Init(Contexts& contexts) {
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyCurrentZoneListener(this);
    _listener = listener;
    if (contexts.meta.hasCurrentZone())
        OnAnyCurrentZone(nullptr, contexts.meta.currentZone()->number, contexts.meta.currentZone()->config);
}

void ZoneNameLabel::OnAnyCurrentZone(MetaEntity*, std::int32_t, const ZoneConfig* config) {
    auto* label = GetSceneObject().GetComponent<LocalizeLabel>();
    // Looked up on each change, so a missing label is reported every time.
    if (!label) {
        UiProblems::Report(GetSceneObject(), "ZoneNameLabel", "LocalizeLabel", "no LocalizeLabel on the object");
        return;
    }
    if (config && !config->name.empty()) return label->SetLocalizedText(config->name);
    // Without a config or name there is no key to localize, so the Text is emptied directly and
    // the previous zone's name does not linger.
    if (auto* text = GetSceneObject().GetComponent<engine::Text>()) text->SetText("");
}

void ZoneNameLabel::OnDestroy() {
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
