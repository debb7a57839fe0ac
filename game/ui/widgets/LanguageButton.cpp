/*
 * Ties one picker entry to the shared localization service. Init subscribes Refresh to the
 * service's language-change event, Start hooks the click and paints the entry once, and OnDestroy
 * takes the subscription back. A click sets the language through the service and then walks the
 * scene to report the label texts.
 */
#include "game/ui/widgets/LanguageButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/services/localization/LocalizeLabel.h"
#include "game/ui/UiEvents.h"
#include "game/ui/UiProblems.h"
#include "game/services/localization/LocalizationService.h"

namespace Velmora {

void LanguageButton::Init(LocalizationService& localization) {
    _localization = &localization;
    // The callback points at this object, so OnDestroy removes it with a Callback built from the
    // same object and method.
    _localization->OnLanguageChange.Add(Callback<>(this, &LanguageButton::Refresh));
    _subscribed = true;
}

void LanguageButton::Start() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>()) button->onClick.AddListener([this] { Click(); });
    Refresh();
}

void LanguageButton::Click() {
    // Picking the current language again skips the set, but the labels are still reported.
    if (_localization && _localization->CurrentLanguage() != language) _localization->SetCurrentLanguage(language);
    ReportLabels();
}

// What the screens read now (the event file): every visible label of this interface with its code.
void LanguageButton::ReportLabels() {
    UiEvents& events = UiEvents::Of(GetEngine());
    engine::Scene* scene = GetSceneObject().GetScene();
    // Checked first, so the walk over the whole scene is skipped when no sink takes the report.
    if (!events.HasSink() || !scene || !_localization) return;
    nlohmann::json labels = nlohmann::json::array();
    for (engine::SceneObject* root : scene->RootObjects())
        for (LocalizeLabel* label : root->GetComponentsInChildren<LocalizeLabel>()) {
            const engine::SceneObject& object = label->GetSceneObject();
            const auto* text = object.GetComponent<engine::Text>();
            // The resolved opacity is tested, so a label hidden by a group above it is left out
            // too.
            if (!text || engine::CanvasGroup::Resolve(object).alpha <= 0) continue;
            labels.push_back({{"object", UiProblems::PathOf(object)}, {"code", label->LocalizeCode()}, {"text", text->text}});
        }
    // Indexed by the numeric value of Language, so the order must match that enum: value 1 is
    // reported as "PL", and a value outside the table as "None".
    static constexpr const char* names[LanguageCount] = {"en_US", "PL", "DE", "FR", "ES", "PTBR", "ZHT", "KO", "RU", "JA", "IT", "ZHS"};
    const int current = static_cast<int>(_localization->CurrentLanguage());
    events.Language(current >= 0 && current < LanguageCount ? names[current] : "None", labels);
}

void LanguageButton::Refresh() {
    if (IsDestroyed()) return;
    if (auto* label = GetSceneObject().GetComponentInChildren<engine::Text>(true))
        label->SetText(LocalizationService::GetLanguageText(language));
    // Without a service no entry counts as current, and the image gets normalColor.
    if (auto* image = GetSceneObject().GetComponent<engine::Image>())
        image->color = (_localization && _localization->CurrentLanguage() == language) ? selectedColor : normalColor;
}

void LanguageButton::OnDestroy() {
    if (_subscribed && _localization) _localization->OnLanguageChange.Remove(Callback<>(this, &LanguageButton::Refresh));
}

} // namespace Velmora
