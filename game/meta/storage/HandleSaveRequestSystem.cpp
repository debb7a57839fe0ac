/*
 * Turns a SaveRequest flag in the Meta context into one storage flush. Init must provide the
 * storage before the first Execute.
 */
#include "game/meta/storage/HandleSaveRequestSystem.h"

#include "ecsgen/Contexts.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

HandleSaveRequestSystem::HandleSaveRequestSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::SaveRequest().Added()), _contexts(contexts) {}

void HandleSaveRequestSystem::Init(IStorageService& storageService) {
    _storageService = &storageService;
}

bool HandleSaveRequestSystem::Filter(MetaEntity* entity) {
    return entity->flagSaveRequest();
}

// The entity list is ignored because the flag is cleared on the context. Clearing it lets the next
// request count as newly added and trigger again.
void HandleSaveRequestSystem::Execute(std::vector<MetaEntity*>&) {
    _storageService->Save();
    _contexts.meta.flagSaveRequest(false);
}

} // namespace Velmora
