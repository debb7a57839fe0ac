/*
 * Keeps a row of level markers in step with the zone and level. A zone change decides which
 * markers are active, a level change decides the state of each, and neither handler touches the
 * other's part. Init registers for both and applies the values already set.
 */
#include "game/ui/hud/ZoneProgressBar.h"

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "game/flow/levels/ZoneConfig.h"
#include "game/ui/hud/LevelWidgetView.h"

namespace Velmora {

// Injection comes before waking in a scene build, so registering here is registering as it wakes.
void ZoneProgressBar::Init(Contexts& contexts) {
    _contexts = &contexts;
    // One entity carries both listeners, so the single Destroy in OnDestroy ends both.
    MetaEntity* self = _contexts->meta.CreateEntity();
    self->AddAnyCurrentZoneListener(this);
    self->AddAnyCurrentLevelListener(this);
    _selfMeta = self;
    if (_contexts->meta.hasCurrentZone())
        OnAnyCurrentZone(nullptr, _contexts->meta.currentZone()->number, _contexts->meta.currentZone()->config);
    if (_contexts->meta.hasCurrentLevel())
        OnAnyCurrentLevel(nullptr, _contexts->meta.currentLevel()->number, _contexts->meta.currentLevel()->levelConfig);
}

void ZoneProgressBar::OnAnyCurrentZone(MetaEntity*, std::int32_t, const ZoneConfig* config) {
    // Without a config the zone counts as having no levels, and all markers are hidden.
    std::size_t levels = config ? config->levels.size() : 0;
    for (std::size_t i = 0; i < stageWidgets.size(); ++i)
        if (stageWidgets[i]) stageWidgets[i]->GetSceneObject().SetActive(i < levels);
}

void ZoneProgressBar::OnAnyCurrentLevel(MetaEntity*, std::int32_t number, const LevelConfig*) {
    for (std::size_t i = 0; i < stageWidgets.size(); ++i) {
        if (!stageWidgets[i]) continue;
        auto index = static_cast<std::int32_t>(i);
        // Level numbers count from 0 here: with number 2, markers 0 and 1 are Previous, 2 is
        // Current and the rest are Next. Hidden markers get their state too, so they are right if
        // a zone change shows them.
        stageWidgets[i]->SetState(index < number    ? LevelWidgetView::State::Previous
                                  : index == number ? LevelWidgetView::State::Current
                                                    : LevelWidgetView::State::Next);
    }
}

void ZoneProgressBar::OnDestroy() {
    if (MetaEntity* self = _selfMeta) self->Destroy();
}

} // namespace Velmora
