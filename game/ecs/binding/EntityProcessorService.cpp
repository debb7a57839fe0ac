#include "game/ecs/binding/EntityProcessorService.h"

#include <typeinfo>

#include "engine/di/TypeName.h"

namespace Velmora {

void EntityProcessorService::Init(const std::vector<ISceneObjectEntity*>& processors) {
    for (ISceneObjectEntity* processor : processors)
        if (processor) _dict[ClassName(*processor)] = processor;
}

ISceneObjectEntity* EntityProcessorService::GetProcessorByName(std::string_view name) const {
    auto it = _dict.find(std::string(name));
    return it == _dict.end() ? nullptr : it->second;
}

std::string EntityProcessorService::ClassName(const ISceneObjectEntity& processor) {
    std::string full = engine::ReadableTypeName(typeid(processor));
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

} // namespace Velmora
