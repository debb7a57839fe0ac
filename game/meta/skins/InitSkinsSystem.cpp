/*
 * Settles at start-up which skin is owned and worn. The stored name is accepted only if it matches
 * a configured skin that is also unlocked; otherwise the default skin stands in.
 */
#include "game/meta/skins/InitSkinsSystem.h"

#include "engine/log/Log.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

void InitSkinsSystem::Initialize() {
    const Skin& defaultSkin = _skinService->GetDefaultSkin();
    if (!_skinService->IsUnlocked(defaultSkin)) _skinService->UnlockSkin(defaultSkin, true);
    const Skin* worn = &defaultSkin;
    // A missing key is the normal first start, so it falls through to the default skin without a
    // warning.
    if (_storageService->HasKey(SaveKeys::currentSkin)) {
        const std::string name = _storageService->GetString(SaveKeys::currentSkin);
        const Skin* stored = _skinService->GetSkinByName(name);
        if (!stored)
            engine::Log::Warning("{}: the stored skin '{}' is no skin; '{}' is worn instead", SaveKeys::currentSkin, name,
                                 defaultSkin.Name());
        else if (!_skinService->IsUnlocked(*stored))
            // Only a store edited by hand (or another build's) names a skin the player never got.
            engine::Log::Warning("{}: the stored skin '{}' is not owned; '{}' is worn instead", SaveKeys::currentSkin,
                                 name, defaultSkin.Name());
        else
            worn = stored;
    }
    // Reached on every path, so CurrentSkin is set once this returns, which
    // SkinService::GetCurrent asserts.
    _skinService->ChangeSkin(*worn);
}

} // namespace Velmora
