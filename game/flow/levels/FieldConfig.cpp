/*
 * Validates the point distances of a loaded field and falls back to the defaults when they do not
 * rise.
 */
#include "game/flow/levels/FieldConfig.h"

#include <fmt/format.h>

#include "engine/data/DataError.h"
#include "engine/log/Log.h"

namespace Velmora {

void FieldConfig::OnLoaded() {
    // Equal distances fail too: 6 and 6 are replaced by 6 and 10.
    if (TriplePointsThreshold > DoublePointsThreshold) return;
    const std::string file = SourceFile().empty() ? "FieldConfig '" + AssetName() + "'" : SourceFile();
    engine::Log::Error(engine::DataError(file, "/TriplePointsThreshold",
                                         fmt::format("{} is not beyond DoublePointsThreshold {}; both defaults are kept",
                                                     TriplePointsThreshold, DoublePointsThreshold))
                           .what());
    // Both are reset together, because with 12 and 11 restoring only the second would give 12 and
    // 10.
    const FieldConfig defaults;
    DoublePointsThreshold = defaults.DoublePointsThreshold;
    TriplePointsThreshold = defaults.TriplePointsThreshold;
}

} // namespace Velmora
