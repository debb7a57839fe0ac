#pragma once
// The zones in play order. After the last zone, zones loopAgainFrom.. repeat for ever, their levels
// shuffled per pass when loopRandom is set.

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "game/flow/levels/ZoneConfig.h"

namespace Velmora {

class ZoneList final : public engine::Asset {
public:
    int loopAgainFrom = 0;
    bool loopRandom = false;
    std::vector<ZoneConfig> zones;

    // Checks 0 <= loopAgainFrom < zones and that every zone has a level with a scene; logs the
    // problems with the asset's file name and field.
    void OnLoaded() override;
    // Each problem as "<file>: <field>: <problem>"; none for a list that can be played.
    std::vector<std::string> Problems() const;
    // No problems: LevelService refuses to load from a list that is not.
    bool IsValid() const { return Problems().empty(); }
};

} // namespace Velmora
