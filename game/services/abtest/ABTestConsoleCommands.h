#pragma once
// The developer commands of the A/B tests, registered with the developer console while the holder lives.
//
//   PickABTestGroup(group)  stores `group` as the cohort ("vlm.debugCohort"), then ShowABTestGroup();
//                           it takes effect at the next start of the game (or after RestartGame)
//   ShowABTestGroup()       writes the stored cohort name to the engine log
//   ClearABTestGroup()      deletes the stored cohort
//   RestartGame()           unloads every loaded scene, one after the other in reverse load order
//                           (each unload awaited; a parent container outlives its children), resets
//                           the shared Contexts and loads the first loaded scene again (the boot
//                           scene), which starts the game over with fresh injection containers
//   GroupNames()            the variants' names in order, then the default configuration's name
//                           (what `group` autocompletes from)
//
// The cohort is read and written straight in the preferences store, not through the storage
// service, and is not flushed here (the next save, pause or quit makes it durable).

#include <string>
#include <vector>

#include "engine/console/ConsoleCommandSet.h"
#include "engine/console/DevConsole.h"    // injected by type: complete here
#include "engine/scene/SceneManager.h" // injected by type: complete here
#include "game/services/abtest/ABTestConfigMap.h"

namespace Velmora {

class ABTestConsoleCommands final {
public:
    ABTestConsoleCommands(ABTestConfigMap& configMap, engine::SceneManager& scenes, engine::DevConsole& console);

    void PickABTestGroup(const std::string& group);
    void ShowABTestGroup();
    void ClearABTestGroup();
    void RestartGame();
    std::vector<std::string> GroupNames() const;

private:
    engine::PreferencesStore* Store();

    ABTestConfigMap& _configMap;
    engine::SceneManager& _scenes;
    engine::ConsoleCommandSet _commands;
};

} // namespace Velmora
