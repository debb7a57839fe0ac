#include "game/ui/chest/ChestRoomView.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/meta/offers/ChestRoom.h"
#include "game/meta/skins/Skin.h"
#include "game/services/localization/LocalizationService.h"

namespace Velmora {

void ChestRoomView::Init(ChestRoom& chestRoom, LocalizationService* localization) {
    _chestRoom = &chestRoom;
    _localization = localization;
    _chestRoom->Changed().Add(Callback<>(this, &ChestRoomView::Refresh));
    Refresh();
}

void ChestRoomView::OnDetached() {
    if (_chestRoom) _chestRoom->Changed().Remove(Callback<>(this, &ChestRoomView::Refresh));
}

void ChestRoomView::Refresh() {
    auto word = [&](const char* code) {
        return _localization ? " " + _localization->GetLocalizedText(code, code) : std::string();
    };
    const auto& chests = _chestRoom->Chests();
    for (std::size_t i = 0; i < chestLabels.size() && i < chests.size(); ++i) {
        if (!chestLabels[i]) continue;
        const ChestRoom::Chest& chest = chests[i];
        std::string shown = "?";
        if (chest.opened && chest.skin) shown = chest.skin->Name();
        else if (chest.opened && chest.prize.kind == ChestPrizeKind::Gems) shown = fmt::format("+{}{}", chest.prize.amount, word("GEMS"));
        else if (chest.opened) shown = fmt::format("+{}{}", chest.prize.amount, word("COINS"));
        chestLabels[i]->SetText(std::move(shown));
    }
    const int left = _chestRoom->KeysLeft();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i]) keys[i]->SetActive(static_cast<int>(i) < left);
}

} // namespace Velmora
