/*
 * Mends the settings of the asset and binds them together with the service. The check runs after
 * loading and again just before binding, so the container gets neither a null table nor None as
 * the default language.
 */
#include "game/services/localization/LocalizationInstaller.h"

#include "engine/log/Log.h"
#include "game/services/localization/LocalizationService.h"

namespace Velmora {

void LocalizationInstaller::OnLoaded() {
    Validate();
}

// Idempotent: once mended, nothing is reported again.
void LocalizationInstaller::Validate() {
    const std::string& file = SourceFile().empty() ? AssetName() : SourceFile();
    // The service returns this value when it finds no supported language, and a look-up in None
    // gives an empty text for every known code.
    if (defaultLanguage == Language::None) {
        engine::Log::Error("{}: /defaultLanguage: None is not a language; en_US is used", file);
        defaultLanguage = Language::en_US;
    }
    if (!localizationStorage) {
        engine::Log::Error("{}: /localizationStorage: no translation table; every text shows its code", file);
        // With an empty table the look-ups still work and simply find no code.
        localizationStorage = std::make_shared<LocalizationStorage>();
    }
}

void LocalizationInstaller::InstallBindings(engine::di::Container& container) {
    Validate(); // also for installers made in code, which never load
    container.Bind<std::vector<Language>>().FromInstance(supportedLanguages);
    container.Bind<Language>().FromInstance(defaultLanguage);
    container.Bind<LocalizationService>().AsSingle();
    container.Bind<LocalizationStorage>().FromInstance(localizationStorage);
}

} // namespace Velmora
