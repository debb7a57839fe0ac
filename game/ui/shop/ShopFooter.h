#pragma once
// Under the shop's pages: for the page on screen, the button records of its rarity are shown while
// that rarity still has a locked skin; the others are hidden. Runs at every page change and when the
// window opens.

#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/skins/Rarity.h"
#include "game/meta/skins/SkinService.h"

namespace engine {
class SceneObject;
}

namespace Velmora {

class ScrollRectSwipe;
class ShopPageView;
class Window;

// One rarity's footer buttons.
struct SkinButton {
    Rarity rarity = Rarity::Common;
    engine::SceneObject* buttonObject = nullptr;
};

class ShopFooter final : public engine::Behaviour, public engine::di::Injectable<ShopFooter> {
public:
    // Authored.
    ScrollRectSwipe* scrollRect = nullptr;
    std::vector<SkinButton> buttons;

    void Init(SkinService& skinService) { _skinService = &skinService; }
    void OnPageChanged(int page);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnWindowOpened(Window* window);

    SkinService* _skinService = nullptr;
    std::vector<ShopPageView*> _pageCache;
    engine::WeakRef<Window> _window;
};

} // namespace Velmora
