/*
 * Validates the level data and words each fault with its place in the asset. Problems collects all
 * faults instead of stopping at the first, and it is evaluated anew on each call.
 */
#include "game/flow/levels/ZoneList.h"

#include <fmt/format.h>

#include "engine/data/DataError.h"
#include "engine/log/Log.h"

namespace Velmora {

std::vector<std::string> ZoneList::Problems() const {
    const std::string file = SourceFile().empty() ? "ZoneList '" + AssetName() + "'" : SourceFile();
    std::vector<std::string> problems;
    auto add = [&](std::string field, std::string problem) {
        problems.emplace_back(engine::DataError(file, std::move(field), std::move(problem)).what());
    };
    const int count = static_cast<int>(zones.size());
    // The range check runs only for a list with zones. With 4 zones, a loopAgainFrom of 4 is
    // reported as outside 0..3.
    if (zones.empty()) add("/zones", "the zone list is empty; no level can be played");
    else if (loopAgainFrom < 0 || loopAgainFrom >= count)
        add("/loopAgainFrom", fmt::format("{} is outside 0..{}", loopAgainFrom, count - 1));
    for (std::size_t i = 0; i < zones.size(); ++i) {
        if (zones[i].levels.empty()) add(fmt::format("/zones/{}/levels", i), "a zone needs a level");
        for (std::size_t j = 0; j < zones[i].levels.size(); ++j)
            if (zones[i].levels[j].sceneName.empty())
                add(fmt::format("/zones/{}/levels/{}/sceneName", i, j), "empty");
    }
    return problems;
}

// Only logs; loading goes on, and LevelService checks again before each level load.
void ZoneList::OnLoaded() {
    for (const std::string& problem : Problems()) engine::Log::Error(problem);
}

} // namespace Velmora
