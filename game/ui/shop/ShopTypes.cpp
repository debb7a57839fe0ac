#include "game/ui/shop/ShopTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/lists/ScrollRectSwipe.h"
#include "game/ui/shop/ChestSectionFooter.h"
#include "game/ui/shop/CountdownLabel.h"
#include "game/ui/shop/CurrentSkinPreview.h"
#include "game/ui/shop/ItemTokensView.h"
#include "game/ui/shop/RVShopButton.h"
#include "game/ui/shop/ResourceShopButton.h"
#include "game/ui/shop/SelectShopPage.h"
#include "game/ui/shop/ShopFooter.h"
#include "game/ui/shop/ShopItemView.h"
#include "game/ui/shop/ShopItemView3D.h"
#include "game/ui/shop/ShopPageView.h"
#include "game/ui/shop/UnlockRandomSkinAnimator.h"

namespace Velmora {

namespace {

template <typename T> void ItemFields(engine::TypeBuilder<T> b) {
    b.Field("unlocked", &T::unlocked)
        .Field("locked", &T::locked)
        .Field("lottery", &T::lottery)
        .Field("active", &T::active)
        .Field("selected", &T::selected)
        .Field("tokens", &T::tokens)
        .Field("previewPivot", &T::previewPivot)
        .Field("unlockedParticle", &T::unlockedParticle)
        .Field("tests", &T::tests)
        .Field("enable", &T::enable)
        .Field("lockedMaterial", &T::lockedMaterial);
}

} // namespace

void RegisterShopTypes(engine::TypeRegistry& r) {
    ItemFields(r.Component<ShopItemView>("ShopItemView"));
    ItemFields(r.Component<ShopItemView3D>("ShopItemView3D"));
    r.Component<ShopPageView>("ShopPageView").Field("rarity", &ShopPageView::rarity);
    r.Component<ItemTokensView>("ItemTokensView")
        .Field("label", &ItemTokensView::label)
        .Field("progressImage", &ItemTokensView::progressImage)
        .Field("rarity", &ItemTokensView::rarity);
    r.Record<SkinButton>("SkinButton").Field("rarity", &SkinButton::rarity).Field("buttonObject", &SkinButton::buttonObject);
    r.Component<ShopFooter>("ShopFooter").Field("scrollRect", &ShopFooter::scrollRect).Field("buttons", &ShopFooter::buttons);
    r.Component<ChestSectionFooter>("ChestSectionFooter")
        .Field("noKeys", &ChestSectionFooter::noKeys)
        .Field("chestRoomButton", &ChestSectionFooter::chestRoomButton);
    r.Component<SelectShopPage>("SelectShopPage").Field("container", &SelectShopPage::container);
    r.Component<ResourceShopButton>("ResourceShopButton")
        .Field("container", &ResourceShopButton::container)
        .Field("resourceType", &ResourceShopButton::resourceType)
        .Field("priceLabel", &ResourceShopButton::priceLabel);
    r.Component<RVShopButton>("RVShopButton")
        .Field("container", &RVShopButton::container)
        .Field("placement", &RVShopButton::placement)
        .Field("countdownLabel", &RVShopButton::countdownLabel)
        .Field("active", &RVShopButton::active)
        .Field("countdownObject", &RVShopButton::countdownObject);
    r.Component<CountdownLabel>("CountdownLabel").Field("format", &CountdownLabel::format);
    r.Component<UnlockRandomSkinAnimator>("UnlockRandomSkinAnimator")
        .Field("time", &UnlockRandomSkinAnimator::time)
        .Field("startEndTime", &UnlockRandomSkinAnimator::startEndTime)
        .Field("finalBlinkTime", &UnlockRandomSkinAnimator::finalBlinkTime)
        .Field("finalBlinkTimeBetween", &UnlockRandomSkinAnimator::finalBlinkTimeBetween);
    r.Component<CurrentSkinPreview>("CurrentSkinPreview").Field("pivot", &CurrentSkinPreview::pivot);
}

} // namespace Velmora
