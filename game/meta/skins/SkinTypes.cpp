/*
 * Makes the skin types known to the type registry under string names, with the fields that data
 * can set. Members absent here, such as the injected services of SkinDrawButton, are filled at run
 * time.
 */
#include "game/meta/skins/SkinTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/meta/skins/Rarity.h"
#include "game/meta/skins/Skin.h"
#include "game/meta/skins/SkinBehaviour.h"
#include "game/meta/skins/SkinDrawButton.h"
#include "game/meta/skins/SkinsConfig.h"
#include "game/services/abtest/ConfigAssetTypes.h"

namespace Velmora {

void RegisterSkinTypes(engine::TypeRegistry& r) {
    // These spellings match RarityName, but the lists are separate: a new rarity has to be added
    // here, there and in AllRarities.
    r.Enum<Rarity>("Rarity", {{"Common", Rarity::Common}, {"Chest", Rarity::Chest}, {"Epic", Rarity::Epic}});
    r.Asset<Skin>("Skin")
        .Field("previewGraphics", &Skin::previewGraphics)
        .Field("graphics", &Skin::graphics)
        .Field("rarity", &Skin::rarity)
        .Field("unlockTokens", &Skin::unlockTokens);
    ConfigAssetTypes::Register<SkinsConfig>(r, "SkinsConfig")
        .Field("baseSkinPrice", &SkinsConfig::baseSkinPrice)
        .Field("skinRVDelayMinutes", &SkinsConfig::skinRVDelayMinutes)
        .Field("defaultSkin", &SkinsConfig::defaultSkin)
        .Field("skins", &SkinsConfig::skins);
    // Has no fields, because its model comes from the current skin.
    r.Component<SkinBehaviour>("SkinBehaviour");
    r.Component<SkinDrawButton>("SkinDrawButton")
        .Field("rarity", &SkinDrawButton::rarity)
        .Field("resourceType", &SkinDrawButton::resourceType)
        .Field("rewardedVideo", &SkinDrawButton::rewardedVideo)
        .Field("adPlacement", &SkinDrawButton::adPlacement);
}

} // namespace Velmora
