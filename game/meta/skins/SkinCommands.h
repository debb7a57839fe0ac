#pragma once
// The developer commands of the skins, registered with the developer console while the holder lives:
//   UnlockAllSkins       owns every skin in configuration order (the last one ends up worn)
//   ChangeSkin skin      wears the skin of that name
//   UnlocSkin skinName   unlocks and wears the skin of that name
// A name that matches no skin changes nothing. SkinNames() completes the names.

#include <string>
#include <vector>

#include "ecsgen/Contexts.h"
#include "engine/console/ConsoleCommandSet.h"
#include "engine/console/DevConsole.h" // injected by type: complete here
#include "game/meta/skins/SkinService.h"
#include "game/meta/skins/SkinsConfig.h"

namespace Velmora {

class SkinCommands final {
public:
    SkinCommands(Contexts& contexts, SkinsConfig& skinDatabase, SkinService& skinService, engine::DevConsole& console);
    ~SkinCommands();

    void UnlockAllSkins();
    void ChangeSkin(const std::string& skin);
    void UnlocSkin(const std::string& skinName);
    // The names of every skin of the configuration, in order (empty while no commands exist).
    static std::vector<std::string> SkinNames();

private:
    SkinsConfig& _skinData;
    SkinService& _skinService;
    engine::ConsoleCommandSet _commands;
};

} // namespace Velmora
