#include "game/flow/levels/ZoneList.h"

#include "engine/log/Log.h"

namespace Velmora {

bool ZoneList::IsValid() const {
    if (zones.empty() || loopAgainFrom < 0 || loopAgainFrom >= static_cast<int>(zones.size())) return false;
    for (const ZoneConfig& zone : zones)
        if (zone.levels.empty()) return false;
    return true;
}

void ZoneList::OnLoaded() {
    if (zones.empty()) engine::Log::Error("{}: /zones: the zone list is empty", SourceFile());
    if (loopAgainFrom < 0 || loopAgainFrom >= static_cast<int>(zones.size()))
        engine::Log::Error("{}: /loopAgainFrom: {} is outside 0..{}", SourceFile(), loopAgainFrom,
                           static_cast<int>(zones.size()) - 1);
    for (std::size_t i = 0; i < zones.size(); ++i) {
        if (zones[i].levels.empty()) engine::Log::Error("{}: /zones/{}/levels: a zone needs a level", SourceFile(), i);
        for (std::size_t j = 0; j < zones[i].levels.size(); ++j)
            if (zones[i].levels[j].sceneName.empty())
                engine::Log::Error("{}: /zones/{}/levels/{}/sceneName: empty", SourceFile(), i, j);
    }
}

} // namespace Velmora
