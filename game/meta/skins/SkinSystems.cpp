/*
 * Registers the restoring system first and the saving system second, so the worn skin is set
 * before changes are stored.
 */
#include "game/meta/skins/SkinSystems.h"

#include "game/meta/skins/InitSkinsSystem.h"
#include "game/meta/skins/SaveCurrentSkinSystem.h"

namespace Velmora {

SkinSystems::SkinSystems(Contexts& contexts) : InjectableFeature("Skin Systems") {
    Add<InitSkinsSystem>(contexts);
    Add<SaveCurrentSkinSystem>(contexts);
}

} // namespace Velmora
