#pragma once
// The shared processors that bindings name in their componentProcessors lists: a map from each
// processor's name (its ProcessorName, "AddColliderComponent") to the one instance that serves every
// bound object. SceneObjectEntityInstaller holds the list of the game's processors and binds each as a
// single ISceneObjectEntity; the service is injected with all of them. A later processor of the same
// name replaces an earlier one.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class EntityProcessorService final {
public:
    EntityProcessorService() = default;
    explicit EntityProcessorService(const std::vector<ISceneObjectEntity*>& processors) { Init(processors); }

    // Injection: every bound processor, in binding order. A processor without a name is a wiring bug.
    void Init(const std::vector<ISceneObjectEntity*>& processors);

    // The processor of that name, or null when there is none.
    ISceneObjectEntity* GetProcessorByName(std::string_view name) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, ISceneObjectEntity*, NameHash, std::equal_to<>> _dict;
};

} // namespace Velmora
