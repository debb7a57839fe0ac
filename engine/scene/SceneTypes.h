#pragma once

namespace engine {
class TypeRegistry;

// Authored components of the scene module (Camera).
void RegisterSceneTypes(TypeRegistry& registry);

} // namespace engine
