/*
 * Tests single configuration values through one shared reporter, which logs a failure and passes
 * the verdict back unchanged.
 */
#include "game/gameplay/ConfigChecks.h"

#include "engine/data/Asset.h"
#include "engine/log/Log.h"

namespace Velmora::ConfigChecks {
namespace {

bool Check(const engine::Asset& asset, std::string_view field, float value, bool ok, std::string_view problem) {
    // An asset without a source file is reported under its asset name instead.
    if (!ok)
        engine::Log::Error("{}: /{}: {} (found {})",
                           asset.SourceFile().empty() ? asset.AssetName() : asset.SourceFile(), field, problem, value);
    return ok;
}

} // namespace

bool Positive(const engine::Asset& asset, std::string_view field, float value) {
    // Written as the condition to pass, so NaN fails here and in the other checks.
    return Check(asset, field, value, value > 0, "must be above 0");
}

bool NotNegative(const engine::Asset& asset, std::string_view field, float value) {
    return Check(asset, field, value, value >= 0, "must not be negative");
}

bool AtLeast(const engine::Asset& asset, std::string_view field, float value, float minimum) {
    // The minimum itself passes. The formatted text is a temporary that lives until Check returns,
    // long enough for its string_view parameter.
    return Check(asset, field, value, value >= minimum, fmt::format("must be at least {}", minimum));
}

bool ElevationAngle(const engine::Asset& asset, std::string_view field, float value) {
    return Check(asset, field, value, value > 0 && value < 90, "must lie strictly between 0 and 90 degrees");
}

} // namespace Velmora::ConfigChecks
