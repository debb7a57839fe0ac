#include "game/meta/offers/OffersConfig.h"

#include <fmt/format.h>

#include "engine/data/DataError.h"
#include "engine/log/Log.h"

namespace Velmora {

void OffersConfig::OnLoaded() {
    // Names that are no member already fail the load; numbers outside the enumeration land here.
    std::vector<OfferType> kept;
    for (std::size_t i = 0; i < offerQueue.size(); ++i) {
        const int value = static_cast<int>(offerQueue[i]);
        if (value < static_cast<int>(OfferType::None) || value > static_cast<int>(OfferType::DefenderShop)) {
            engine::DataError error(SourceFile().empty() ? AssetName() : SourceFile(), fmt::format("/offerQueue/{}", i),
                                    fmt::format("{} is no offer; the entry is left out", value));
            engine::Log::Error(error.what());
            continue;
        }
        kept.push_back(offerQueue[i]);
    }
    offerQueue = std::move(kept);
}

} // namespace Velmora
