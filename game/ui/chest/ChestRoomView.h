#pragma once
// The chest room's screen: each chest's label shows "?" while closed and its prize once opened, and
// the key icons light for the keys left to open chests with. Follows ChestRoom::Changed.

#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/offers/ChestRoom.h"
#include "game/services/localization/LocalizationService.h"

namespace engine {
class SceneObject;
class Text;
} // namespace engine

namespace Velmora {


class ChestRoomView final : public engine::Behaviour, public engine::di::Injectable<ChestRoomView> {
public:
    // Authored: one label per chest, in chest order; the key icons, left to right.
    std::vector<engine::Text*> chestLabels;
    std::vector<engine::SceneObject*> keys;

    // The table is optional (tests run without it): prizes are then shown by number only.
    void Init(ChestRoom& chestRoom, LocalizationService* localization);
    void Refresh();

protected:
    void OnDetached() override;

private:
    ChestRoom* _chestRoom = nullptr;
    LocalizationService* _localization = nullptr;
};

} // namespace Velmora
