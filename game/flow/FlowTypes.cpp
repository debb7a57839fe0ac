/*
 * Describes the game flow's enums, records, assets and components to the type registry, pairing
 * text names with C++ values and members. RegisterFlowTypes keeps no state of its own: everything
 * it declares ends up in the registry passed in. The strings are the names the registry knows
 * these types by, so a C++ member can be renamed freely only while its string stays the same.
 */
#include "game/flow/FlowTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/services/abtest/ConfigAssetTypes.h"
#include "game/flow/levels/ZoneList.h"
#include "game/flow/pause/PauseInstaller.h"
#include "game/flow/pause/PauseBlende.h"
#include "game/flow/pause/PauseButton.h"
#include "game/flow/state/ContinueGameRequestButton.h"
#include "game/flow/state/EnableOnGameState.h"
#include "game/flow/state/GameResultButton.h"
#include "game/flow/state/GameStateButton.h"
#include "game/shared/GameState.h"
#include "game/flow/timers/TimeMode.h"

namespace Velmora {

void RegisterFlowTypes(engine::TypeRegistry& r) {
    // A new enumerator needs its own row in these tables, otherwise the registry has no name for
    // it.
    r.Enum<GameState>("GameState", {{"None", GameState::None},
                                    {"MainMenu", GameState::MainMenu},
                                    {"Preparation", GameState::Preparation},
                                    {"Gameplay", GameState::Gameplay},
                                    {"GameOver", GameState::GameOver}});
    r.Enum<GameResult>("GameResult",
                       {{"None", GameResult::None}, {"Success", GameResult::Success}, {"Failure", GameResult::Failure}});
    r.Enum<TimeMode>("TimeMode",
                     {{"Scaled", TimeMode::Scaled}, {"Unscaled", TimeMode::Unscaled}, {"Simulation", TimeMode::Simulation}});

    // Declared from the inside out: ZoneConfig::levels holds LevelConfig values, and
    // ZoneList::zones below holds ZoneConfig values.
    r.Record<LevelConfig>("LevelConfig")
        .Field("sceneName", &LevelConfig::sceneName)
        .Field("fieldConfig", &LevelConfig::fieldConfig)
        .Field("intro", &LevelConfig::intro);
    r.Record<ZoneConfig>("ZoneConfig").Field("name", &ZoneConfig::name).Field("levels", &ZoneConfig::levels);
    ConfigAssetTypes::Register<ZoneList>(r, "ZoneList")
        .Field("loopAgainFrom", &ZoneList::loopAgainFrom)
        .Field("loopRandom", &ZoneList::loopRandom)
        .Field("zones", &ZoneList::zones);
    r.Asset<PauseInstaller>("PauseInstaller");
    // Min(0) follows the delay field and so applies to that one, not to toEnable or states.
    r.Component<EnableOnGameState>("EnableOnGameState")
        .Field("toEnable", &EnableOnGameState::toEnable)
        .Field("states", &EnableOnGameState::states)
        .Field("delay", &EnableOnGameState::delay)
        .Min(0);
    r.Component<GameStateButton>("GameStateButton").Field("dstState", &GameStateButton::dstState);
    r.Component<GameResultButton>("GameResultButton").Field("isSucces", &GameResultButton::isSucces);
    // Registered without fields, so the component can be named but has nothing to set.
    r.Component<ContinueGameRequestButton>("ContinueGameRequestButton");
    r.Component<PauseButton>("PauseButton")
        .Field("playSprite", &PauseButton::playSprite)
        .Field("pauseSprite", &PauseButton::pauseSprite)
        .Field("buttonImage", &PauseButton::buttonImage);
    r.Component<PauseBlende>("PauseBlende");
}

} // namespace Velmora
