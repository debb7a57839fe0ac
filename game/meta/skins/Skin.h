#pragma once
// One wearable model of the character. The asset's name is the skin's name (stored keys, console).

#include <memory>
#include <string>

#include "engine/data/Asset.h"
#include "engine/data/Template.h"
#include "game/meta/skins/Rarity.h"

namespace Velmora {

class Skin final : public engine::Asset {
public:
    std::shared_ptr<engine::Template> previewGraphics; // the shop preview's model; may be absent
    std::shared_ptr<engine::Template> graphics;        // worn by the character (and the preview's fallback)
    Rarity rarity = Rarity::Common;
    int unlockTokens = 1; // draws needed to unlock it

    const std::string& Name() const { return AssetName(); }
    // The translation code of the skin's name shown to the player ("SKIN_VIOLET").
    std::string NameCode() const;
};

} // namespace Velmora
