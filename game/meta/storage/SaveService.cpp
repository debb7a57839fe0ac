/*
 * Signals through the entity contexts: each call creates one more flagged Meta entity, and none is
 * removed here.
 */
#include "game/meta/storage/SaveService.h"

#include "ecsgen/Contexts.h"

namespace Velmora {

SaveService::SaveService(Contexts& contexts) : _contexts(contexts) {}

void SaveService::SetCloudSaveComplete() {
    _contexts.meta.CreateEntity()->flagCloudSaveSyncCompleted(true);
}

} // namespace Velmora
