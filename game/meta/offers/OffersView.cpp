/*
 * Turns two meta events into visibility: an offer switches the five panels and a game result
 * switches the whole view, both delivered through a listener entity that Init creates and
 * OnDestroy destroys.
 */
#include "game/meta/offers/OffersView.h"

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "game/shared/GameState.h"

namespace Velmora {
namespace {

void ShowIf(engine::SceneObject* panel, bool show) {
    if (panel) panel->SetActive(show);
}

} // namespace

void OffersView::Init(Contexts& contexts) {
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyOfferListener(this);
    listener->AddAnyGameResultListener(this);
    _listener = listener;
    Show(OfferType::None);
}

void OffersView::Show(OfferType offer) {
    // At most one of these five conditions holds, so the previous panel is switched off in the
    // same pass.
    ShowIf(shopOffer, offer == OfferType::Shop);
    ShowIf(noAdsOffer, offer == OfferType::NoAds);
    ShowIf(presentOffer, offer == OfferType::Present);
    ShowIf(noOffer, offer == OfferType::None);
    ShowIf(chestRoom, offer == OfferType::ChestRoom);
}

void OffersView::OnAnyOffer(MetaEntity*, OfferType value, std::int32_t) { Show(value); }

void OffersView::OnAnyGameResult(MetaEntity*, GameResult value) { GetSceneObject().SetActive(value == GameResult::Success); }

void OffersView::OnDestroy() {
    // The entity was given this view's pointer, so it has to go with the view or a later event
    // would call a destroyed object.
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
