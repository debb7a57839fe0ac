/*
 * Chooses the game configuration once, while bindings are installed, and makes it injectable.
 * InstallBindings gives the map its preferences store, asks it for a configuration and passes that
 * to BindConfigs, which binds the list's entries by run-time type. Bad entries are logged with
 * their index and do not stop the ones after them.
 */
#include "game/services/abtest/ABTestInstaller.h"

#include <set>
#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "game/shared/storage/PreferencesFile.h"
#include "game/services/abtest/ABTestConsoleCommands.h"
#include "game/services/abtest/ConfigAssetTypes.h"

namespace Velmora {
namespace {

void BindConfigs(engine::di::Container& container, const GameConfiguration& config) {
    std::set<std::type_index> bound;
    for (std::size_t i = 0; i < config.configs.size(); ++i) {
        const auto& entry = config.configs[i];
        // A variant's merged copy has no file of its own: its entries come from the default's.
        const std::string where = fmt::format("{}GameConfiguration '{}', field 'configs[{}]'",
                                              config.SourceFile().empty() ? "" : config.SourceFile() + ": ",
                                              config.Name(), i);
        if (!entry) {
            engine::Log::Error("{}: empty entry; skipped", where);
            continue;
        }
        const engine::Asset& object = *entry;
        const std::string typeName = engine::ReadableTypeName(typeid(object));
        // The type is recorded before the bind is tried, so with two entries of one unregistered
        // type the first logs the missing registration and the second logs a duplicate.
        if (!bound.insert(typeid(object)).second) {
            engine::Log::Error("{}: '{}' is a second configuration of type {}; skipped", where, entry->AssetName(), typeName);
            continue;
        }
        if (!ConfigAssetTypes::Bind(container, entry))
            engine::Log::Error("{}: '{}' is of type {}, which is not registered as a configuration asset type; not bound",
                               where, entry->AssetName(), typeName);
    }
}

} // namespace

void ABTestInstaller::InstallBindings(engine::di::Container& container) {
    if (!configMap) {
        engine::Log::Error("{}: field 'configMap' is empty; no game configuration is bound", SourceFile());
        return;
    }
    // Must come before GetGameConfig: without a store the map finds no cohort, and a stored choice
    // would be ignored.
    configMap->UsePreferences(&PreferencesFile::Of(container.Resolve<engine::Engine>()).Store());
    container.Bind<ABTestConfigMap>().FromInstance(configMap);
    if (std::shared_ptr<GameConfiguration> config = configMap->GetGameConfig()) {
        container.Bind<GameConfiguration>().FromInstance(config);
        BindConfigs(container, *config);
    } else {
        engine::Log::Error("{}: field 'defaultConfig' is empty; no game configuration is bound",
                           configMap->SourceFile());
    }
    // Reached even when there is no default configuration, so the commands still exist then; they
    // need only the map, which the early return above has checked.
    container.Bind<ABTestConsoleCommands>().AsSingle().NonLazy();
}

} // namespace Velmora
