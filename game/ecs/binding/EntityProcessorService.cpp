/*
 * Builds the name table at injection and answers lookups from it. It keeps raw pointers without
 * owning them, so the processors must outlive the service.
 */
#include "game/ecs/binding/EntityProcessorService.h"

#include "engine/core/Assert.h"

namespace Velmora {

void EntityProcessorService::Init(const std::vector<ISceneObjectEntity*>& processors) {
    for (ISceneObjectEntity* processor : processors) {
        if (!processor) continue;
        std::string_view name = processor->ProcessorName();
        VLM_ASSERT(!name.empty(), "a shared entity processor is bound without a ProcessorName");
        _dict[std::string(name)] = processor;
    }
}

ISceneObjectEntity* EntityProcessorService::GetProcessorByName(std::string_view name) const {
    // The transparent hash and equality let the view be looked up without building a std::string.
    auto it = _dict.find(name);
    return it == _dict.end() ? nullptr : it->second;
}

} // namespace Velmora
