/*
 * Repairs the skin configuration after loading, so that SkinService can rely on named, modelled
 * skins of known rarity. Each problem is logged and loading goes on: bad numbers get a
 * replacement, bad entries are dropped and a missing default is filled from the list.
 */
#include "game/meta/skins/SkinsConfig.h"

#include <set>

#include <fmt/format.h>

#include "engine/data/DataError.h"
#include "engine/log/Log.h"

namespace Velmora {
namespace {

void Report(const SkinsConfig& config, const std::string& field, const std::string& problem) {
    // Falls back to the asset name when the configuration has no source file.
    engine::DataError error(config.SourceFile().empty() ? config.AssetName() : config.SourceFile(), field, problem);
    engine::Log::Error(error.what());
}

// The enum can hold any 32-bit value, so a number such as 7 gets this far and has to be compared
// with the known members.
bool KnownRarity(Rarity rarity) {
    for (Rarity known : AllRarities)
        if (rarity == known) return true;
    return false;
}

} // namespace

void SkinsConfig::OnLoaded() {
    // Bad entries are reported and left out, so the shop keeps working with the good ones.
    if (baseSkinPrice < 0) {
        Report(*this, "/baseSkinPrice", fmt::format("the price {} is negative; 100 is used", baseSkinPrice));
        baseSkinPrice = 100;
    }
    if (skinRVDelayMinutes < 0) {
        Report(*this, "/skinRVDelayMinutes", fmt::format("the delay {} is negative; 0 is used", skinRVDelayMinutes));
        skinRVDelayMinutes = 0;
    }
    std::set<std::string> names;
    std::vector<std::shared_ptr<Skin>> kept;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const auto& skin = skins[i];
        // The index is that of the original list, so entry 2 is still reported as /skins/2 after
        // entry 1 was dropped.
        const std::string field = fmt::format("/skins/{}", i);
        if (!skin) {
            Report(*this, field, "no skin; the entry is left out");
            continue;
        }
        // Names form the stored keys, so two skins sharing one would also share ownership and
        // tokens.
        if (!names.insert(skin->Name()).second) {
            Report(*this, field, fmt::format("the skin '{}' is listed twice; the second entry is left out", skin->Name()));
            continue;
        }
        if (!KnownRarity(skin->rarity)) {
            Report(*this, field + "/rarity",
                   fmt::format("skin '{}' has the unknown rarity {}; it is left out", skin->Name(), static_cast<int>(skin->rarity)));
            continue;
        }
        // SkinBehaviour ignores a skin without graphics, so winning one would change nothing on
        // the character.
        if (!skin->graphics) {
            Report(*this, field + "/graphics", fmt::format("skin '{}' has no model; it is left out", skin->Name()));
            continue;
        }
        if (skin->unlockTokens < 1) {
            Report(*this, field + "/unlockTokens",
                   fmt::format("skin '{}' needs {} draws; 1 is used", skin->Name(), skin->unlockTokens));
            // Changes the shared Skin asset itself, not a copy.
            skin->unlockTokens = 1;
        }
        kept.push_back(skin);
    }
    skins = std::move(kept);
    if (!defaultSkin) {
        Report(*this, "/defaultSkin", skins.empty() ? "no default skin and no skins" : "no default skin; the first skin is used");
        // Uses the filtered list, so the replacement has passed the checks above. With no skins
        // left the default stays null, and GetDefaultSkin asserts.
        if (!skins.empty()) defaultSkin = skins.front();
    } else if (!names.count(defaultSkin->Name())) {
        Report(*this, "/defaultSkin", fmt::format("the default skin '{}' is not in the skin list", defaultSkin->Name()));
    }
}

} // namespace Velmora
