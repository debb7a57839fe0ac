#pragma once
// Binds the localisation service. An installer asset (data/assets/localization/LocalizationInstaller.json)
// placed in the boot scene's context, so every scene's container sees the one service:
//   std::vector<Language>  instance: supportedLanguages
//   Language               instance: defaultLanguage
//   LocalizationService    single
//   LocalizationStorage    instance: localizationStorage (the translation table)
// A missing table, or a default language that is None, is reported with the asset's file when it
// loads; the service then works on an empty table / the English default.

#include <memory>
#include <vector>

#include "engine/di/Installer.h"
#include "game/services/localization/Language.h"
#include "game/services/localization/LocalizationStorage.h"

namespace Velmora {

class LocalizationInstaller final : public engine::di::InstallerAsset {
public:
    Language defaultLanguage = Language::en_US;
    std::vector<Language> supportedLanguages;
    std::shared_ptr<LocalizationStorage> localizationStorage;

    void OnLoaded() override;
    void InstallBindings(engine::di::Container& container) override;

private:
    void Validate();
};

} // namespace Velmora
