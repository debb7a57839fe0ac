#pragma once
// One entry of the language picker: shows its language's name in that language and, when clicked,
// makes it the game's language (stored, so it holds after a restart); every label then translates
// itself again. The entry of the current language is marked by `selectedColor`. Each click is told to
// the interface's watcher (UiEvents), which may read every visible label then.

#include "engine/di/Container.h"
#include "game/services/localization/LocalizationService.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/services/localization/Language.h"

namespace Velmora {

class LanguageButton final : public engine::Behaviour, public engine::di::Injectable<LanguageButton> {
public:
    Language language = Language::en_US;
    engine::Color selectedColor{1.0f, 0.56f, 0.14f, 1.0f};
    engine::Color normalColor{0.16f, 0.36f, 0.78f, 1.0f};

    void Init(LocalizationService& localization);
    void Click();
    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ReportLabels();

    LocalizationService* _localization = nullptr;
    bool _subscribed = false;
};

} // namespace Velmora
