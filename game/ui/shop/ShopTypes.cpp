/*
 * Tells the type registry which shop components exist and which of their members can be filled
 * from authored data. Each entry pairs a name with a member pointer, and Lenient() applies to the
 * field named just before it. The compiler checks the member but not the string, so the two have
 * to be kept matching by hand. The code holds no state: it makes one pass over the registry it is
 * given.
 */
#include "game/ui/shop/ShopTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/localization/LocalizeLabel.h"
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
#include "game/ui/shop/SkinRevealView.h"
#include "game/ui/shop/UnlockRandomSkinAnimator.h"

namespace Velmora {

namespace {

// Shared by the flat and the 3D item view, so both offer the same field names. The members are
// reached through T, which means a field added here must exist in both types or the template fails
// to compile for one of them.
template <typename T> void ItemFields(engine::TypeBuilder<T> b) {
    b.Field("unlocked", &T::unlocked).Lenient()
        .Field("locked", &T::locked).Lenient()
        .Field("lottery", &T::lottery).Lenient()
        .Field("active", &T::active).Lenient()
        .Field("selected", &T::selected).Lenient()
        .Field("tokens", &T::tokens).Lenient()
        .Field("previewPivot", &T::previewPivot).Lenient()
        .Field("unlockedParticle", &T::unlockedParticle).Lenient()
        .Field("tests", &T::tests).Lenient()
        .Field("enable", &T::enable)
        .Field("lockedMaterial", &T::lockedMaterial).Lenient();
}

} // namespace

// A new authored member of a shop type needs an entry here as well as its declaration, since the
// registry learns of fields only through these calls. Members left out, such as the runtime state
// of SkinRevealView, stay private to the code.
void RegisterShopTypes(engine::TypeRegistry& r) {
    ItemFields(r.Component<ShopItemView>("ShopItemView"));
    ItemFields(r.Component<ShopItemView3D>("ShopItemView3D"));
    // The draw buttons have no rarity entry of their own: ShopPurchaseButton::GetRarity reads this
    // one from the page on screen, so it decides which rarity a draw is for.
    r.Component<ShopPageView>("ShopPageView").Field("rarity", &ShopPageView::rarity);
    r.Component<ItemTokensView>("ItemTokensView")
        .Field("label", &ItemTokensView::label).Lenient()
        .Field("progressImage", &ItemTokensView::progressImage).Lenient()
        .Field("rarity", &ItemTokensView::rarity);
    // A plain record, not a component: it pairs a rarity with a button object.
    r.Record<SkinButton>("SkinButton").Field("rarity", &SkinButton::rarity).Field("buttonObject", &SkinButton::buttonObject).Lenient();
    r.Component<ShopFooter>("ShopFooter").Field("scrollRect", &ShopFooter::scrollRect).Lenient().Field("buttons", &ShopFooter::buttons).Lenient();
    r.Component<ChestSectionFooter>("ChestSectionFooter")
        .Field("noKeys", &ChestSectionFooter::noKeys).Lenient()
        .Field("chestRoomButton", &ChestSectionFooter::chestRoomButton).Lenient();
    r.Component<SelectShopPage>("SelectShopPage").Field("container", &SelectShopPage::container).Lenient();
    // The container is registered separately for each draw button type, here and for RVShopButton
    // below. A button left without one reports a problem in Awake and finds no page to draw from.
    r.Component<ResourceShopButton>("ResourceShopButton")
        .Field("container", &ResourceShopButton::container).Lenient()
        .Field("resourceType", &ResourceShopButton::resourceType)
        .Field("priceLabel", &ResourceShopButton::priceLabel).Lenient()
        .Field("disabledColor", &ResourceShopButton::disabledColor);
    r.Component<RVShopButton>("RVShopButton")
        .Field("container", &RVShopButton::container).Lenient()
        .Field("placement", &RVShopButton::placement)
        .Field("countdownLabel", &RVShopButton::countdownLabel).Lenient()
        .Field("active", &RVShopButton::active).Lenient()
        .Field("countdownObject", &RVShopButton::countdownObject).Lenient();
    r.Component<CountdownLabel>("CountdownLabel").Field("format", &CountdownLabel::format);
    // These values are in seconds. startEndTime packs two of them into one vector: x is how long
    // the first highlight is held, y the hold reached when `time` is used up. A `time` of zero or
    // less leaves a single highlight before the final blink.
    r.Component<UnlockRandomSkinAnimator>("UnlockRandomSkinAnimator")
        .Field("time", &UnlockRandomSkinAnimator::time)
        .Field("startEndTime", &UnlockRandomSkinAnimator::startEndTime)
        .Field("finalBlinkTime", &UnlockRandomSkinAnimator::finalBlinkTime)
        .Field("finalBlinkTimeBetween", &UnlockRandomSkinAnimator::finalBlinkTimeBetween);
    // The view checks its object, label and button pointers before using them, so a missing one
    // drops only its own part of the reveal. Without lockedMaterial, a skin that still needs draws
    // is shown in its own materials. settleTime and turnSpeed start from the defaults in the
    // header.
    r.Component<SkinRevealView>("SkinRevealView")
        .Field("card", &SkinRevealView::card)
        .Field("rays", &SkinRevealView::rays).Lenient()
        .Field("pivot", &SkinRevealView::pivot)
        .Field("title", &SkinRevealView::title).Lenient()
        .Field("nameLabel", &SkinRevealView::nameLabel)
        .Field("rarityLabel", &SkinRevealView::rarityLabel)
        .Field("progressLabel", &SkinRevealView::progressLabel).Lenient()
        .Field("cardFrame", &SkinRevealView::cardFrame).Lenient()
        .Field("rarityPlate", &SkinRevealView::rarityPlate).Lenient()
        .Field("raysImage", &SkinRevealView::raysImage).Lenient()
        .Field("wearButton", &SkinRevealView::wearButton)
        .Field("notNowButton", &SkinRevealView::notNowButton).Lenient()
        .Field("okButton", &SkinRevealView::okButton)
        .Field("commonColor", &SkinRevealView::commonColor)
        .Field("chestColor", &SkinRevealView::chestColor)
        .Field("epicColor", &SkinRevealView::epicColor)
        .Field("lockedMaterial", &SkinRevealView::lockedMaterial).Lenient()
        .Field("settleTime", &SkinRevealView::settleTime).Lenient()
        .Field("turnSpeed", &SkinRevealView::turnSpeed).Lenient();
    // This turnSpeed belongs to the standing preview and is separate from the one of
    // SkinRevealView.
    r.Component<CurrentSkinPreview>("CurrentSkinPreview")
        .Field("pivot", &CurrentSkinPreview::pivot)
        .Field("turnSpeed", &CurrentSkinPreview::turnSpeed)
        .Lenient();
}

} // namespace Velmora
