#pragma once
// A skin's unlock-token progress on its shop item: "{tokens}/{needed}" and a bar filled by the same
// fraction, shown only for a locked skin of `rarity`.

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/skins/Rarity.h"
#include "game/meta/skins/SkinService.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Velmora {

class Skin;

class ItemTokensView final : public engine::Behaviour, public engine::di::Injectable<ItemTokensView> {
public:
    // Authored.
    engine::Text* label = nullptr;
    engine::Image* progressImage = nullptr;
    Rarity rarity = Rarity::Epic;

    void Init(SkinService& skinService) { _skinService = &skinService; }

    bool IsActive() const;
    void SetSkin(const Skin* skin);
    void TryRefresh();
    void Refresh();

private:
    SkinService* _skinService = nullptr;
    const Skin* _skin = nullptr;
};

} // namespace Velmora
