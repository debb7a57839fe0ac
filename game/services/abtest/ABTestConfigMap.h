#pragma once
// The A/B test map: the default configuration and the test variants, and which one the player gets.
//
// The cohort is the text stored under "vlm.debugCohort", set only by the developer commands and read
// straight from the preferences store (UsePreferences; without a store there is no cohort).
// CurrentVariant: the forced variant when set; otherwise the first variant whose asset name equals the
// cohort exactly; none for an empty or absent cohort. GetGameConfig: the default configuration itself
// when forceDefault is set, otherwise MergeVariant(CurrentVariant). MergeVariant(none) is the default
// configuration itself; otherwise a copy of it named after the variant in which each override
// replaces the first entry of exactly its type (overrides of a type the default lacks are ignored).
// The default configuration is never changed.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "game/services/abtest/ConfigVariant.h"
#include "game/services/abtest/GameConfiguration.h"

namespace engine {
class PreferencesStore;
}

namespace Velmora {

class ABTestConfigMap final : public engine::Asset {
public:
    bool forceDefault = false;
    std::shared_ptr<ConfigVariant> forcedVariant;
    std::shared_ptr<GameConfiguration> defaultConfig;
    std::vector<std::shared_ptr<ConfigVariant>> variants;

    std::shared_ptr<ConfigVariant> CurrentVariant() const;
    // The configuration the game injects (honours forceDefault).
    std::shared_ptr<GameConfiguration> GetGameConfig() const;
    // The current variant's merged configuration, ignoring forceDefault.
    std::shared_ptr<GameConfiguration> GetGameConfiguration() const;
    std::optional<std::string> GetCohortName() const;
    // Whether the name contains "Control" (case-sensitive).
    static bool IsControlGroup(std::string_view cohortName);
    std::shared_ptr<GameConfiguration> MergeVariant(const std::shared_ptr<ConfigVariant>& variant) const;

    // The store the cohort is read from (the shared preferences store); set by ABTestInstaller.
    void UsePreferences(engine::PreferencesStore* store) { _preferences = store; }
    engine::PreferencesStore* Preferences() const { return _preferences; }

private:
    engine::PreferencesStore* _preferences = nullptr;
};

} // namespace Velmora
