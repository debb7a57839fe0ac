#pragma once
// The chest room's screen: a closed chest shows its lid and lock; an opened one shows what it held —
// the coin, gem or key icon with the amount, or the won skin's model standing in it with its name in
// the player's language —
// and the key icons light for the keys left to open chests with. Follows ChestRoom::Changed.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/offers/ChestRoom.h"
#include "game/services/localization/LocalizationService.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
} // namespace engine

namespace Velmora {

class Skin;

class ChestRoomView final : public engine::Behaviour, public engine::di::Injectable<ChestRoomView> {
public:
    // Authored, one entry per chest in chest order: its label, its closed look (lid and lock), its
    // opened look, the icon of a resource prize and the pivot a won skin's model stands on. The key
    // icons, left to right. The icons' sprites and tints by prize.
    std::vector<engine::Text*> chestLabels;
    std::vector<engine::SceneObject*> closedLooks;
    std::vector<engine::SceneObject*> openedLooks;
    std::vector<engine::Image*> prizeIcons;
    std::vector<engine::SceneObject*> skinPivots;
    std::vector<engine::SceneObject*> keys;
    std::shared_ptr<engine::Sprite> coinSprite;
    std::shared_ptr<engine::Sprite> gemSprite;
    std::shared_ptr<engine::Sprite> keySprite;
    engine::Color coinColor = engine::Color::White();
    engine::Color gemColor = engine::Color::White();
    engine::Color keyColor = engine::Color::White();

    void Init(ChestRoom& chestRoom, LocalizationService& localization);
    void Refresh();

    // The skin model standing in chest `index`, if any (for tests).
    engine::SceneObject* SkinModel(std::size_t index) const;

protected:
    void OnDetached() override;

private:
    void ShowSkin(std::size_t index, const Skin* skin);

    ChestRoom* _chestRoom = nullptr;
    LocalizationService* _localization = nullptr;
    std::vector<engine::WeakRef<engine::SceneObject>> _models;
    std::vector<const Skin*> _modelSkins;
};

} // namespace Velmora
