#include "game/meta/skins/InitSkinsSystem.h"

#include "engine/log/Log.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

void InitSkinsSystem::Initialize() {
    const Skin& defaultSkin = _skinService->GetDefaultSkin();
    if (!_skinService->IsUnlocked(defaultSkin)) _skinService->UnlockSkin(defaultSkin, true);
    const Skin* worn = &defaultSkin;
    if (_storageService->HasKey(SaveKeys::currentSkin)) {
        const std::string name = _storageService->GetString(SaveKeys::currentSkin);
        if (const Skin* stored = _skinService->GetSkinByName(name))
            worn = stored;
        else
            engine::Log::Warning("{}: the stored skin '{}' is no skin; '{}' is worn instead", SaveKeys::currentSkin, name,
                                 defaultSkin.Name());
    }
    _skinService->ChangeSkin(*worn);
}

} // namespace Velmora
