/*
 * Writes the worn skin's name to storage whenever the CurrentSkin component is set.
 */
#include "game/meta/skins/SaveCurrentSkinSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/meta/skins/Skin.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

SaveCurrentSkinSystem::SaveCurrentSkinSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::CurrentSkin().Added()) {}

// The null check matters because Execute dereferences the skin pointer without testing it.
bool SaveCurrentSkinSystem::Filter(MetaEntity* entity) { return entity->hasCurrentSkin() && entity->currentSkin()->value; }

void SaveCurrentSkinSystem::Execute(std::vector<MetaEntity*>& entities) {
    // One key holds one name, so the last collected entity is enough; back() needs a non-empty
    // list.
    _storageService->SetString(SaveKeys::currentSkin, entities.back()->currentSkin()->value->Name());
}

} // namespace Velmora
