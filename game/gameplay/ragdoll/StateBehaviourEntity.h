#pragma once
// The character entity an animator state behaviour acts on: the one linked to the animator's object
// or its nearest ancestor (the character root above the skeleton).

namespace engine {
class Animator;
}

namespace Velmora {

class GameEntity;

GameEntity* StateBehaviourEntity(const engine::Animator& animator);

} // namespace Velmora
