#pragma once
// Registers the animation types for data files: the AnimationClip and AnimatorController assets with
// their records, and the Animator component. State behaviour types are registered by their owners with
// RegisterStateMachineBehaviour. Called once at start-up (repeats are harmless).

namespace engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& registry);

} // namespace engine
