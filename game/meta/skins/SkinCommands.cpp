/*
 * Connects the developer console to SkinService. The constructor registers the commands and
 * publishes the skin configuration through a file-wide pointer, which the static SkinNames reads
 * to complete names; the destructor withdraws that pointer.
 */
#include "game/meta/skins/SkinCommands.h"

namespace Velmora {
namespace {

// For completion, which has no instance at hand.
const SkinsConfig* completionSkins = nullptr;

} // namespace

SkinCommands::SkinCommands(Contexts& contexts, SkinsConfig& skinDatabase, SkinService& skinService,
                           engine::DevConsole& console)
    : _skinData(skinDatabase), _skinService(skinService), _commands(console) {
    completionSkins = &_skinData;
    _commands.Add("UnlockAllSkins", *this, &SkinCommands::UnlockAllSkins, {}, "owns every skin; the last one is worn")
        .Add("ChangeSkin", *this, &SkinCommands::ChangeSkin, {"skin"}, "wears the skin of that name")
        .Completions("skin", &SkinCommands::SkinNames)
        .Add("UnlocSkin", *this, &SkinCommands::UnlocSkin, {"skinName"}, "unlocks and wears the skin of that name")
        .Completions("skinName", &SkinCommands::SkinNames);
}

SkinCommands::~SkinCommands() {
    // Cleared only while it still points at this holder's configuration, so a holder created later
    // with another configuration keeps its completion.
    if (completionSkins == &_skinData) completionSkins = nullptr;
}

void SkinCommands::UnlockAllSkins() {
    for (const auto& skin : _skinData.skins)
        if (skin) _skinService.UnlockSkin(*skin, true);
}

// Only wears the skin: ownership is neither checked nor granted here, unlike in UnlocSkin.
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
