/*
 * Runs when the LoadLevelRequest flag is added to the Input context and passes the event on as one
 * Clean call.
 */
#include "game/flow/state/CleanObjectPoolSystem.h"

#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"

namespace Velmora {

CleanObjectPoolSystem::CleanObjectPoolSystem(Contexts& contexts)
    : ecs::ReactiveSystem<InputEntity>(contexts.input, InputMatcher::LoadLevelRequest().Added()) {}

bool CleanObjectPoolSystem::Filter(InputEntity* entity) { return entity->isLoadLevelRequest(); }

// The entities go unused, as one clean covers them all.
void CleanObjectPoolSystem::Execute(std::vector<InputEntity*>&) {
    if (_objectPoolService) _objectPoolService->Clean();
}

} // namespace Velmora
