#pragma once
// Binds the A/B test map and the configuration it picks: the map (instance), the chosen
// GameConfiguration (instance, configMap.GetGameConfig()), each configuration asset of that
// configuration's list in list order (instance under its own exact type, queued for injection), and
// ABTestConsoleCommands (single, eager). An installer asset: placed in the boot scene's context so
// every container sees the configuration.
//
// Bad data is reported and skipped: an empty map or default configuration binds no configuration;
// an empty entry, an entry whose type is not a ConfigAssetTypes entry, or a second entry of a type
// already bound is left out.

#include <memory>

#include "engine/di/Installer.h"
#include "game/services/abtest/ABTestConfigMap.h"

namespace Velmora {

class ABTestInstaller final : public engine::di::InstallerAsset {
public:
    std::shared_ptr<ABTestConfigMap> configMap;

    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
