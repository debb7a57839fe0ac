#pragma once
// Grants its items in list order.

#include <memory>
#include <vector>

#include "game/meta/offers/Item.h"

namespace Velmora {

class BundleItem final : public Item {
public:
    std::vector<std::shared_ptr<Item>> items;
    void Grant() override {
        for (const auto& item : items)
            if (item) item->Grant();
    }
};

} // namespace Velmora
