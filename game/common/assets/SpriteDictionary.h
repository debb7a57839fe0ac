#pragma once
// Sprites by text id, authored as one asset and bound for injection by the sprite dictionary's
// installer:
//   {"type": "SpriteDictionary", "_list": [{"id": "coin", "sprite": "CoinIcon"}, ...]}
// An id listed twice is reported when the asset loads; the first entry wins.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/ui/Sprite.h"

namespace engine {
class TypeRegistry;
}

namespace Velmora {

class SpriteDictionary : public engine::Asset {
public:
    struct Entry {
        std::string id;
        std::shared_ptr<engine::Sprite> sprite;
    };

    // The sprite of the first entry with that id, or null.
    std::shared_ptr<engine::Sprite> GetById(std::string_view id) const;

    void OnLoaded() override;

    // Code-made dictionaries (tests, tools).
    void Add(std::string id, std::shared_ptr<engine::Sprite> sprite) { _list.push_back({std::move(id), std::move(sprite)}); }

private:
    friend void RegisterSpriteDictionaryTypes(engine::TypeRegistry& registry);
    std::vector<Entry> _list;
};

void RegisterSpriteDictionaryTypes(engine::TypeRegistry& registry);

} // namespace Velmora
