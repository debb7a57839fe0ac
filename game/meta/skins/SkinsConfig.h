#pragma once
// The skins and their prices. Checked when loaded, each problem logged as a data error naming the
// asset and the field: a skin listed twice, a skin with an unknown rarity or no model is left out;
// a negative price or delay, or fewer than 1 unlock token, is replaced by a usable value; a missing
// default skin falls back to the first skin. (A rarity name that is no member fails the skin's own
// asset when it loads.)

#include <memory>
#include <vector>

#include "engine/data/Asset.h"
#include "game/meta/skins/Skin.h"

namespace Velmora {

class SkinsConfig final : public engine::Asset {
public:
    int baseSkinPrice = 100;     // a draw's price at multiplier 1, every rarity
    int skinRVDelayMinutes = 30; // a rarity's video draw waits this long after use
    std::shared_ptr<Skin> defaultSkin;
    std::vector<std::shared_ptr<Skin>> skins; // shop order

    void OnLoaded() override;
};

} // namespace Velmora
