#include "game/meta/skins/SkinCommands.h"

namespace Velmora {
namespace {

// For completion, which has no instance at hand.
const SkinsConfig* completionSkins = nullptr;

} // namespace

SkinCommands::SkinCommands(Contexts& contexts, SkinsConfig& skinDatabase, SkinService& skinService)
    : _contexts(contexts), _skinData(skinDatabase), _skinService(skinService) {
    completionSkins = &_skinData;
}

SkinCommands::~SkinCommands() {
    if (completionSkins == &_skinData) completionSkins = nullptr;
}

void SkinCommands::UnlockAllSkins() {
    for (const auto& skin : _skinData.skins)
        if (skin) _skinService.UnlockSkin(*skin, true);
}

void SkinCommands::ChangeSkin(const std::string& skin) { _skinService.ChangeSkin(skin); }

void SkinCommands::UnlocSkin(const std::string& skinName) {
    if (const Skin* skin = _skinService.GetSkinByName(skinName)) _skinService.UnlockSkin(*skin, true);
}

std::vector<std::string> SkinCommands::SkinNames() {
    std::vector<std::string> names;
    if (completionSkins)
        for (const auto& skin : completionSkins->skins)
            if (skin) names.push_back(skin->Name());
    return names;
}

} // namespace Velmora
