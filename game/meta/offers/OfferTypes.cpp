/*
 * Describes the offer enumerations, configuration, views and reward items to the type registry,
 * pairing a data name with each registered type, enumerator and field. The enumerations and the
 * prize record are registered ahead of the types whose fields use them.
 */
#include "game/meta/offers/OfferTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/meta/offers/ChestRoomButton.h"
#include "game/meta/offers/BundleItem.h"
#include "game/meta/offers/ItemType.h"
#include "game/meta/offers/OffersConfig.h"
#include "game/meta/offers/OffersView.h"
#include "game/services/abtest/ConfigAssetTypes.h"

namespace Velmora {

void RegisterOfferTypes(engine::TypeRegistry& r) {
    // A new offer needs a pair here, and OffersConfig::OnLoaded must also admit it: that check
    // uses DefenderShop as its upper bound, so a queue entry of 6 is left out.
    r.Enum<OfferType>("OfferType", {{"None", OfferType::None},
                                    {"Present", OfferType::Present},
                                    {"NoAds", OfferType::NoAds},
                                    {"Shop", OfferType::Shop},
                                    {"ChestRoom", OfferType::ChestRoom},
                                    {"DefenderShop", OfferType::DefenderShop}});
    r.Enum<ChestPrizeKind>("ChestPrizeKind", {{"Coins", ChestPrizeKind::Coins},
                                              {"Gems", ChestPrizeKind::Gems},
                                              {"SkinToken", ChestPrizeKind::SkinToken},
                                              {"Keys", ChestPrizeKind::Keys}});
    // The amount must be above 0 for a skin token too, since OpenChest pays it in coins when the
    // draw finds no skin. The 0-coin filler chests are built in ChestRoom::Open and don't come
    // from this record.
    r.Record<ChestPrize>("ChestPrize").Field("kind", &ChestPrize::kind).Field("amount", &ChestPrize::amount).Above(0);
    // The prize list need not hold exactly nine entries: with 7, Open fills the last two chests
    // with 0 coins before shuffling.
    ConfigAssetTypes::Register<OffersConfig>(r, "OffersConfig")
        .Field("offersEnabled", &OffersConfig::offersEnabled)
        .Field("minZoneForOffers", &OffersConfig::minZoneForOffers)
        .Field("offerQueue", &OffersConfig::offerQueue)
        .Field("chestRoomPrizes", &OffersConfig::chestRoomPrizes)
        .NonEmpty();
    r.Component<OffersView>("OffersView")
        .Field("shopOffer", &OffersView::shopOffer).Lenient()
        .Field("noAdsOffer", &OffersView::noAdsOffer).Lenient()
        .Field("presentOffer", &OffersView::presentOffer).Lenient()
        .Field("noOffer", &OffersView::noOffer).Lenient()
        .Field("chestRoom", &OffersView::chestRoom).Lenient();
    r.Enum<ChestRoomButton::Action>("ChestRoomButtonAction", {{"Open", ChestRoomButton::Action::Open},
                                                              {"Chest", ChestRoomButton::Action::Chest},
                                                              {"Close", ChestRoomButton::Action::Close}});
    // No range is set for chestIndex; ChestRoom::OpenChest returns false for an index outside 0 to
    // 8.
    r.Component<ChestRoomButton>("ChestRoomButton")
        .Field("action", &ChestRoomButton::action)
        .Field("chestIndex", &ChestRoomButton::chestIndex);
    r.Asset<ItemType>("ItemType");
    // Item is abstract, so its `type` field is registered through the concrete bundle.
    r.Asset<BundleItem>("BundleItem").Field("type", &BundleItem::type).Field("items", &BundleItem::items);
}

} // namespace Velmora
