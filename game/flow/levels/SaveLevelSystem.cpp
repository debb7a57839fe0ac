/*
 * Copies the current level and zone numbers from the Meta context into storage when CurrentLevel
 * is added.
 */
#include "game/flow/levels/SaveLevelSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

SaveLevelSystem::SaveLevelSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::CurrentLevel().Added()), _contexts(contexts) {}

// Checked again because a failed load removes CurrentLevel, and Execute dereferences it.
bool SaveLevelSystem::Filter(MetaEntity* entity) { return entity->hasCurrentLevel(); }

void SaveLevelSystem::Execute(std::vector<MetaEntity*>&) {
    _storageService->SetInt(SaveKeys::level, _contexts.meta.currentLevel()->number);
    if (_contexts.meta.hasCurrentZone()) _storageService->SetInt(SaveKeys::zone, _contexts.meta.currentZone()->number);
}

} // namespace Velmora
