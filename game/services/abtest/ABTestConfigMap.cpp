/*
 * Turns the stored cohort text into a game configuration: GetCohortName reads the text,
 * CurrentVariant looks up the variant of that name, and MergeVariant lays its overrides over a
 * copy of the default. Nothing is cached, so a changed cohort shows at the next call, and each
 * merge gives a new object.
 */
#include "game/services/abtest/ABTestConfigMap.h"

#include <typeinfo>

#include "engine/prefs/PreferencesStore.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

std::shared_ptr<ConfigVariant> ABTestConfigMap::CurrentVariant() const {
    if (forcedVariant) return forcedVariant;
    const std::optional<std::string> cohort = GetCohortName();
    if (!cohort || cohort->empty()) return nullptr;
    for (const auto& variant : variants)
        if (variant && variant->AssetName() == *cohort) return variant;
    return nullptr;
}

std::shared_ptr<GameConfiguration> ABTestConfigMap::GetGameConfig() const {
    if (forceDefault) return defaultConfig;
    return MergeVariant(CurrentVariant());
}

std::shared_ptr<GameConfiguration> ABTestConfigMap::GetGameConfiguration() const {
    return MergeVariant(CurrentVariant());
}

std::optional<std::string> ABTestConfigMap::GetCohortName() const {
    if (!_preferences || !_preferences->HasKey(SaveKeys::debugCohort)) return std::nullopt;
    // A key of another kind (not written by the commands) reads as no cohort.
    constexpr std::string_view notAText = "\x01not-a-text\x01";
    std::string cohort = _preferences->GetString(SaveKeys::debugCohort, notAText);
    if (cohort == notAText) return std::nullopt;
    return cohort;
}

bool ABTestConfigMap::IsControlGroup(std::string_view cohortName) {
    return cohortName.find("Control") != std::string_view::npos;
}

std::shared_ptr<GameConfiguration> ABTestConfigMap::MergeVariant(const std::shared_ptr<ConfigVariant>& variant) const {
    // A null default comes back as null even when a variant is picked, so callers must check the
    // result.
    if (!variant || !defaultConfig) return defaultConfig;
    // The copy shares its assets with the default, so only the copy's list may change here, not
    // the assets in it.
    auto merged = defaultConfig->CopyNamed(variant->AssetName());
    for (const auto& replacement : variant->overrides) {
        if (!replacement) continue; // an empty slot of the list
        const engine::Asset& override_ = *replacement;
        // With entries of types A, B, A and one override of type A, only the first A is replaced.
        // A second override of type A lands in that same slot, so the last one wins.
        for (auto& entry : merged->configs) {
            if (!entry) continue;
            const engine::Asset& current = *entry;
            if (typeid(current) == typeid(override_)) {
                entry = replacement;
                break;
            }
        }
    }
    return merged;
}

} // namespace Velmora
