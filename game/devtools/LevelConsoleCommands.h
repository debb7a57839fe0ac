#pragma once
// The developer commands of the levels, registered with the developer console once injected:
//   LoadStage zoneNumber levelNumber   every pooled object back to its pool, then that level loads
//                                      (not awaited: its end and errors are logged)
//   GetNumberOfCompletedLevels         logs how many levels were completed before the current one
// A zone outside 0..LoadLevelBootOperation::MaxZoneNumber is refused (the stored zone would be
// refused at the next start).

#include <optional>

#include "engine/console/ConsoleCommandSet.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/flow/levels/LevelService.h"

namespace Velmora {

class LevelConsoleCommands final : public engine::Behaviour, public engine::di::Injectable<LevelConsoleCommands> {
public:
    void Init(LevelService& levelService, IObjectPoolService& objectPool);

    void LoadStage(int zoneNumber, int levelNumber);
    int GetNumberOfCompletedLevels();

protected:
    void OnDetached() override { _commands.reset(); }

private:
    LevelService* _levelService = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
    std::optional<engine::ConsoleCommandSet> _commands;
};

} // namespace Velmora
