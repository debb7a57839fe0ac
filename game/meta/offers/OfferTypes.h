#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// OfferType, OffersConfig and its chest prizes, OffersView and the reward items.
void RegisterOfferTypes(engine::TypeRegistry& registry);

} // namespace Velmora
