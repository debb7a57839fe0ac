/*
 * Describes the resource enumeration, the resource record and five components to the engine's type
 * registry, pairing a string name with each type and a member pointer with each field. The strings
 * are independent of the C++ names, so renaming a member does not change its registered name.
 * State that a component sets up in Init, such as its listener, is not registered.
 */
#include "game/meta/resources/ResourceTypes.h"

#include "ecsgen/Types.h"
#include "engine/data/TypeRegistry.h"
#include "game/meta/resources/KeyIndicator.h"
#include "game/meta/resources/KeyRoundIndicator.h"
#include "game/meta/resources/ResourceLabel.h"
#include "game/meta/resources/ResourceType.h"
#include "game/meta/resources/RoundAmountLabel.h"
#include "game/meta/resources/RoundResourceLabel.h"

namespace Velmora {

void RegisterResourceTypes(engine::TypeRegistry& r) {
    // This list is written separately from ResourceTypeName and AllResourceTypes, so a new type
    // needs an entry in all three.
    r.Enum<ResourceType>("ResourceType",
                         {{"Coin", ResourceType::Coin}, {"Key", ResourceType::Key}, {"Gem", ResourceType::Gem}});
    // The lower bound matters because TryPurchase negates the amount: a price of -5 would pass its
    // check and add 5.
    r.Record<Resource>("Resource").Field("resourceType", &Resource::resourceType).Field("amount", &Resource::amount).Min(0);
    r.Component<ResourceLabel>("ResourceLabel")
        .Field("resourceType", &ResourceLabel::resourceType)
        .Field("richText", &ResourceLabel::richText);
    r.Component<RoundResourceLabel>("RoundResourceLabel")
        .Field("resourceType", &RoundResourceLabel::resourceType)
        .Field("richText", &RoundResourceLabel::richText)
        .Field("punchOnChange", &RoundResourceLabel::punchOnChange);
    r.Component<RoundAmountLabel>("RoundAmountLabel")
        .Field("resourceType", &RoundAmountLabel::resourceType)
        .Field("iconToApped", &RoundAmountLabel::iconToApped);
    // Both lists are indexed by the same slot number, so entry i of each belongs to the same key.
    r.Component<KeyIndicator>("KeyIndicator")
        .Field("keysOn", &KeyIndicator::keysOn)
        .Field("keysOff", &KeyIndicator::keysOff);
    r.Component<KeyRoundIndicator>("KeyRoundIndicator")
        .Field("keysOn", &KeyRoundIndicator::keysOn)
        .Field("keysOff", &KeyRoundIndicator::keysOff);
}

} // namespace Velmora
