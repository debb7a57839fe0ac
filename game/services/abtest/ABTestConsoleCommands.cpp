#include "game/services/abtest/ABTestConsoleCommands.h"

#include <stdexcept>

#include "ecsgen/Contexts.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Task.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {
namespace {

// Runs on its own: the commands object lives in the boot scene's container, which the unloads
// destroy, so nothing here may refer to it. Scenes go in reverse load order: a scene's container is
// the parent of the containers of the scenes loaded after it and must outlive them.
// Set while a restart runs (it outlives the commands object, so it is not a member of it).
bool restarting = false;

engine::Task<> Restart(engine::SceneManager& sceneManager) {
    restarting = true;
    struct Done {
        ~Done() { restarting = false; }
    } done;
    std::vector<std::string> scenes;
    for (engine::Scene* scene : sceneManager.LoadedScenes()) scenes.push_back(scene->Name());
    if (scenes.empty()) co_return;
    for (auto name = scenes.rbegin(); name != scenes.rend(); ++name) co_await sceneManager.UnloadScene(*name);
    Contexts::sharedInstance().Reset();
    co_await sceneManager.LoadSceneAdditive(scenes.front());
}

} // namespace

ABTestConsoleCommands::ABTestConsoleCommands(ABTestConfigMap& configMap, engine::SceneManager& scenes,
                                             engine::DevConsole& console)
    : _configMap(configMap), _scenes(scenes), _commands(console) {
    _commands.Add("PickABTestGroup", *this, &ABTestConsoleCommands::PickABTestGroup, {"group"},
                  "stores the A/B cohort; it applies from the next start (or RestartGame)")
        .Completions("group", [this] { return GroupNames(); })
        .Add("ShowABTestGroup", *this, &ABTestConsoleCommands::ShowABTestGroup, {}, "logs the stored A/B cohort")
        .Add("ClearABTestGroup", *this, &ABTestConsoleCommands::ClearABTestGroup, {}, "deletes the stored A/B cohort")
        .Add("RestartGame", *this, &ABTestConsoleCommands::RestartGame, {}, "unloads every scene and boots again");
}

// Returns null after logging the error, so callers must test the result before using it.
engine::PreferencesStore* ABTestConsoleCommands::Store() {
    engine::PreferencesStore* store = _configMap.Preferences();
    if (!store) engine::Log::Error("A/B test commands: the A/B test map '{}' has no preferences store", _configMap.AssetName());
    return store;
}

// The group is not checked against GroupNames: a name that matches no variant is stored all the
// same and leads to the default configuration.
void ABTestConsoleCommands::PickABTestGroup(const std::string& group) {
    if (engine::PreferencesStore* store = Store()) store->SetString(SaveKeys::debugCohort, group);
    ShowABTestGroup();
}

void ABTestConsoleCommands::ShowABTestGroup() {
    engine::Log::Info(_configMap.GetCohortName().value_or(""));
}

void ABTestConsoleCommands::ClearABTestGroup() {
    if (engine::PreferencesStore* store = Store()) store->DeleteKey(SaveKeys::debugCohort);
}

void ABTestConsoleCommands::RestartGame() {
    // A second restart would unload the scenes the first one is unloading or loading.
    if (restarting) throw std::invalid_argument("a restart is already under way");
    engine::Spawn(Restart(_scenes));
}

std::vector<std::string> ABTestConsoleCommands::GroupNames() const {
    std::vector<std::string> names;
    for (const auto& variant : _configMap.variants)
        if (variant) names.push_back(variant->AssetName());
    // Unless a variant shares this name, picking it matches none, which is how the default
    // configuration is chosen from the list.
    if (_configMap.defaultConfig) names.push_back(_configMap.defaultConfig->Name());
    return names;
}

} // namespace Velmora
