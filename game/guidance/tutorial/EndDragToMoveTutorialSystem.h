/*
 * Pairs a reactive trigger on Moving with the tutorial service: Filter keeps the player's
 * entities, Execute checks speed and progress.
 */
#pragma once
// The player moving completes DragToMove, whichever step shows (it hides that step).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/guidance/tutorial/TutorialService.h"

namespace Velmora {

class EndDragToMoveTutorialSystem final : public ecs::ReactiveSystem<GameEntity>, public engine::di::Injectable<EndDragToMoveTutorialSystem> {
public:
    explicit EndDragToMoveTutorialSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;
    // Must run before the first Execute that has entities, which uses the pointer without a null
    // check.
    void Init(TutorialService& tutorial) { _tutorial = &tutorial; }

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    TutorialService* _tutorial = nullptr;
};

} // namespace Velmora
