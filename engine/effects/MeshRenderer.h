#pragma once
// A static mesh drawn with the renderer's materials. `mesh` names the mesh the renderer loads.

#include <string>

#include "engine/effects/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    std::string mesh;
};

} // namespace engine
