#pragma once
// Opens the shop on the most useful page: the Chest page with three or more banked keys; else the
// Common page when the coins pay a Common draw; else the Epic page when they pay an Epic draw; else
// the page stays. Pages are found by rarity among the container's active pages. Every page change is
// told to the interface's watcher (UiEvents).

#include <map>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/skins/Rarity.h"
#include "game/meta/resources/ResourceService.h"
#include "game/meta/skins/SkinService.h"

namespace Velmora {

class ScrollRectSwipe;
class Window;

class SelectShopPage final : public engine::Behaviour, public engine::di::Injectable<SelectShopPage> {
public:
    // Authored: the page container.
    ScrollRectSwipe* container = nullptr;

    void Init(ResourceService& resourceService, SkinService& skinService) {
        _resourceService = &resourceService;
        _skinService = &skinService;
    }
    // The page index to show on opening, or -1 to leave the page as it is.
    int ChoosePage() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnWindowOpened(Window* window);
    void OnPageChanged(int page);

    ResourceService* _resourceService = nullptr;
    SkinService* _skinService = nullptr;
    std::map<Rarity, int> _pageIndxes;
    engine::WeakRef<Window> _window;
};

} // namespace Velmora
