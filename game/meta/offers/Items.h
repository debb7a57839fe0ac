#pragma once
// Reward items, for granting rewards: an ItemType is an identity; an Item grants something; a
// BundleItem grants its items in list order. The game defines no concrete item kind of its own
// besides the bundle.

#include <memory>
#include <vector>

#include "engine/data/Asset.h"

namespace Velmora {

class ItemType final : public engine::Asset {};

class Item : public engine::Asset {
public:
    std::shared_ptr<ItemType> type;
    virtual void Grant() = 0;
};

class BundleItem final : public Item {
public:
    std::vector<std::shared_ptr<Item>> items;
    void Grant() override {
        for (const auto& item : items)
            if (item) item->Grant();
    }
};

} // namespace Velmora
