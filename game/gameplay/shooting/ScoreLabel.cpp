/*
 * Puts a score on a label and animates changes to it. MakeListenerEntity must run before Show,
 * because it also finds the text Show writes to; without a text the digits and their flash are
 * skipped.
 */
#include "game/gameplay/shooting/ScoreLabel.h"

#include <algorithm>
#include <string>

#include "ecsgen/Contexts.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Velmora {

// A second call returns the live entity, so one label never listens twice.
MetaEntity* ScoreLabel::MakeListenerEntity(Contexts& contexts) {
    if (MetaEntity* existing = _listenerEntity.Get()) return existing;
    _text = GetSceneObject().GetComponentInChildren<engine::Text>(true);
    MetaEntity* entity = contexts.meta.CreateEntity();
    _listenerEntity = entity;
    return entity;
}

void ScoreLabel::OnDestroy() {
    if (MetaEntity* entity = _listenerEntity.Get()) entity->Destroy();
}

void ScoreLabel::Show(std::int32_t value, std::int32_t lastBonus) {
    if (_text) _text->SetText(std::to_string(std::max(value, 0)));
    if (!_initialized) {
        _initialized = true;
        // Read once, before any flash, so a later goal arriving mid-flash still fades back to the
        // true colour.
        if (_text) _textColor = _text->color;
        return;
    }
    engine::tweens::PunchScale(GetTransform(), engine::Vector3(0.25f, 0.25f, 0), 0.3f, 10, 1);
    if (_text) {
        _text->color = flashColor;
        engine::tweens::ColorTo(*_text, _textColor, 0.45f);
    }
    if (!currentBonusText) return;
    engine::SceneObject& bonus = currentBonusText->GetSceneObject();
    currentBonusText->SetText("+" + std::to_string(lastBonus));
    bonus.SetActive(true);
    // The punch may outlive the bonus object, so the callback holds it weakly.
    engine::WeakRef<engine::SceneObject> ref(&bonus);
    engine::tweens::PunchScale(bonus.GetTransform(), engine::Vector3(0.25f), 1.0f, 1, 1)->OnComplete([ref] {
        if (engine::SceneObject* o = ref.Get()) o->SetActive(false);
    });
}

} // namespace Velmora
