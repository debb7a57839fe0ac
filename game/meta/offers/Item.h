#pragma once
// A reward that can be granted. The game defines no concrete item kind besides the bundle.

#include <memory>

#include "engine/data/Asset.h"
#include "game/meta/offers/ItemType.h"

namespace Velmora {

class Item : public engine::Asset {
public:
    std::shared_ptr<ItemType> type;
    virtual void Grant() = 0;
};

} // namespace Velmora
