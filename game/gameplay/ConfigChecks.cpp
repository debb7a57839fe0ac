/*
 * Compares a configuration value with a limit, logs a failure and returns the outcome.
 */
#include "game/gameplay/ConfigChecks.h"

#include "engine/data/Asset.h"
#include "engine/log/Log.h"

namespace Velmora::ConfigChecks {
namespace {

bool Check(const engine::Asset& asset, std::string_view field, float value, bool ok, std::string_view problem) {
    // An asset without a source file is reported under its asset name.
    if (!ok)
        engine::Log::Error("{}: /{}: {} (found {})",
                           asset.SourceFile().empty() ? asset.AssetName() : asset.SourceFile(), field, problem, value);
    return ok;
}

} // namespace

bool AtLeast(const engine::Asset& asset, std::string_view field, float value, float minimum) {
    // Equality passes: with a minimum of 5, 5 is accepted and 4.5 is reported.
    return Check(asset, field, value, value >= minimum, fmt::format("must be at least {}", minimum));
}

} // namespace Velmora::ConfigChecks
