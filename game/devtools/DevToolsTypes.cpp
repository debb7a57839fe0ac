/*
 * Tells the type registry which developer tool classes can appear in data, under which names and
 * with which authored fields.
 */
#include "game/devtools/DevToolsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/devtools/ActiveFlags.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/devtools/FlagSwitcher.h"
#include "game/devtools/LevelConsoleCommands.h"
#include "game/devtools/RuntimeConfigEditor.h"
#include "game/devtools/ScriptableFlag.h"
#include "game/services/abtest/ConfigAssetTypes.h"

namespace Velmora {

void RegisterDevToolsTypes(engine::TypeRegistry& r) {
    r.Component<ConsoleCommands>("ConsoleCommands");
    r.Component<LevelConsoleCommands>("LevelConsoleCommands");
    // The limit is exclusive: a font size of 0 is refused, not only a negative one.
    r.Component<RuntimeConfigEditor>("RuntimeConfigEditor").Field("fontSize", &RuntimeConfigEditor::fontSize).Above(0);
    r.Asset<ScriptableFlag>("ScriptableFlag");
    // Goes through ConfigAssetTypes instead of r.Asset because this asset is part of the game
    // configuration.
    ConfigAssetTypes::Register<ActiveFlags>(r, "ActiveFlags").Field("list", &ActiveFlags::list);
    // These strings are the values data holds for the behavior field, so renaming one breaks data
    // that uses it.
    r.Enum<FlagSwitcher::Behavior>("FlagSwitcherBehavior", {{"ActiveIfFlags", FlagSwitcher::Behavior::ActiveIfFlags},
                                                            {"InactiveIfFlags", FlagSwitcher::Behavior::InactiveIfFlags}});
    r.Component<FlagSwitcher>("FlagSwitcher").Field("behavior", &FlagSwitcher::behavior).Field("flags", &FlagSwitcher::flags);
}

} // namespace Velmora
