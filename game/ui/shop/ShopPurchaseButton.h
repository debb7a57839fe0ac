#pragma once
// Base of the shop's two draw buttons, working on the page the container shows. A click that buys a
// draw (PurchaseMade(true)) decides the winner, gives it its unlock token (SkinDrawn), reports the draw
// and flushes the store, all at the tap: the price and the skin become durable together. The page's
// lottery then only reveals the winner. The button refreshes when the window opens, at every page change and
// whenever it is enabled.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/skins/Rarity.h"
#include "game/meta/skins/SkinService.h"

namespace engine {
class Button;
class SceneObject;
} // namespace engine

namespace Velmora {

class ScrollRectSwipe;
class ShopPageView;
class Skin;
class Window;

class ShopPurchaseButton : public engine::Behaviour {
public:
    // Authored: the page container.
    ScrollRectSwipe* container = nullptr;

    virtual void Click() = 0;
    virtual void PurchaseMade(bool success);
    virtual void SkinDrawn(const Skin& skin);
    virtual void Refresh() = 0;
    virtual bool IsRV() const = 0;

    // The page the container shows, or null.
    ShopPageView* Page() const;
    Rarity GetRarity() const;
    // Whether the page on screen runs its lottery now (taps are ignored then).
    bool IsDrawing() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    engine::Button* Button() const { return _button; }
    engine::SceneObject* OwnObject() const { return _ownObject; }

    SkinService* _skinService = nullptr;
    int _pricePaid = 0; // the price of the draw under way, for its report

private:
    void OnWindowOpened(Window* window);
    void OnPageChanged(int page);

    engine::Button* _button = nullptr;
    engine::SceneObject* _ownObject = nullptr;
    int _clickListener = 0;
    bool _awake = false;
    engine::WeakRef<Window> _window;
};

} // namespace Velmora
