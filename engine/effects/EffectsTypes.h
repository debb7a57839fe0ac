#pragma once
// Registers the effect models for data files: the Material and Texture assets, the renderers and the
// particle system components. Called once at start-up (repeats are harmless).

namespace engine {

class TypeRegistry;

void RegisterEffectsTypes(TypeRegistry& registry);

} // namespace engine
