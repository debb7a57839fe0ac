/*
 * Looks up sprites by scanning an authored list in order. Registration ties the data's field names
 * to the members that loading fills; OnLoaded then checks the ids for repeats, and GetById reads
 * the list without changing it.
 */
#include "game/common/assets/SpriteDictionary.h"

#include <set>

#include "engine/data/DataError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/log/Log.h"

namespace Velmora {

void RegisterSpriteDictionaryTypes(engine::TypeRegistry& registry) {
    registry.Record<SpriteDictionary::Entry>("SpriteDictionary.Entry")
        .Field("id", &SpriteDictionary::Entry::id)
        .Field("sprite", &SpriteDictionary::Entry::sprite);
    registry.Asset<SpriteDictionary>("SpriteDictionary").Field("_list", &SpriteDictionary::_list);
}

std::shared_ptr<engine::Sprite> SpriteDictionary::GetById(std::string_view id) const {
    for (const Entry& entry : _list)
        if (entry.id == id) return entry.sprite;
    return nullptr;
}

void SpriteDictionary::OnLoaded() {
    // The views point into the strings of _list, so the list must not change during the loop. With
    // ids a, b, a the insert at i = 2 fails, and the warning names /_list/2/id.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < _list.size(); ++i)
        if (!seen.insert(_list[i].id).second)
            engine::Log::Warning(engine::DataError(SourceFile().empty() ? AssetName() : SourceFile(),
                                                   "/_list/" + std::to_string(i) + "/id",
                                                   "id '" + _list[i].id + "' is listed before; the first entry is used")
                                     .what());
}

} // namespace Velmora
