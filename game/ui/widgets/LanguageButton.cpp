/*
 * Keeps one entry of a language picker in step with the localization service. Init subscribes
 * Refresh to language changes, and Start wires the click and paints the first state. Click sets
 * the language only when it differs from the current one, but reports the choice either way; it
 * leaves repainting to the subscription. Init must come before Start, as Refresh reads the
 * service.
 */
#include "game/ui/widgets/LanguageButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/ui/UiEvents.h"
#include "game/services/localization/LocalizationService.h"

namespace Velmora {

void LanguageButton::Init(LocalizationService& localization) {
    _localization = &localization;
    _localization->OnLanguageChange.Add(Callback<>(this, &LanguageButton::Refresh));
    _subscribed = true;
}

void LanguageButton::Start() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>()) button->onClick.AddListener([this] { Click(); });
    Refresh();
}

void LanguageButton::Click() {
    if (_localization->CurrentLanguage() != language) _localization->SetCurrentLanguage(language);
    ReportLabels();
}

void LanguageButton::ReportLabels() {
    engine::Scene* scene = GetSceneObject().GetScene();
    if (scene) UiEvents::Of(GetEngine()).LanguageChosen(_localization->CurrentLanguage(), *scene);
}

void LanguageButton::Refresh() {
    // The service calls this from outside, so a destroyed entry leaves before looking up its
    // components.
    if (IsDestroyed()) return;
    if (auto* label = GetSceneObject().GetComponentInChildren<engine::Text>(true))
        label->SetText(LocalizationService::GetLanguageText(language));
    if (auto* image = GetSceneObject().GetComponent<engine::Image>())
        image->color = (_localization->CurrentLanguage() == language) ? selectedColor : normalColor;
}

void LanguageButton::OnDestroy() {
    // The callback is built from the same object and method as in Init, so that it matches the one
    // added there.
    if (_subscribed && _localization) _localization->OnLanguageChange.Remove(Callback<>(this, &LanguageButton::Refresh));
}

} // namespace Velmora
