#pragma once
// Registers the UI model for data files: the Sprite asset and the canvas, rectangle, group, graphic,
// button, scroll view and layout components. Called once at start-up (repeats are harmless).

namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

} // namespace engine
