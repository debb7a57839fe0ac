/*
 * Sets the level progress back to 0 when a current level is published.
 */
#include "game/flow/levels/ResetLevelProgressSystem.h"

#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"

namespace Velmora {

ResetLevelProgressSystem::ResetLevelProgressSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::CurrentLevel().Added()), _contexts(contexts) {}

// An entity that lost CurrentLevel before this system ran is skipped, so progress stays untouched.
bool ResetLevelProgressSystem::Filter(MetaEntity* entity) { return entity->hasCurrentLevel(); }

void ResetLevelProgressSystem::Execute(std::vector<MetaEntity*>&) { _contexts.meta.ReplaceLevelProgress(0.0f); }

} // namespace Velmora
