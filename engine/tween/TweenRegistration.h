#pragma once
// Registers the tween types for data files: the TweenAnimation component and the tween enumerations.
// Called once at start-up (repeats are harmless).

namespace engine {

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& registry);

} // namespace engine
