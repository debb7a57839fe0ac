#pragma once
// Starts the player's strike from a swipe, every physics step in Gameplay: with empty hands and an
// empty stack, a swipe long enough (playerMinSwipeMagnitudeToTackle) strikes an opponent that holds
// a ball and is not pushed, when it is close (playerMinDistanceFromEnemyToTackle) or within
// playerMinAngleFromEnemyToTackle of the swipe as drawn: the swipe is laid onto the ground from
// where the player is drawn (CameraService), so a stroke towards the opponent's picture aims at it.
// A strike whose dash brought a ball into the hands is marked successful.

#include <vector>

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/gameplay/camera/CameraService.h"
#include "game/gameplay/movement/MovementConfig.h"

namespace Velmora {

class PlayerTacklingSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<PlayerTacklingSystem> {
public:
    explicit PlayerTacklingSystem(Contexts& contexts);
    void Init(MovementConfig& movementConfig, CameraService& cameraService);
    void Execute() override;
    void TackleAttack(GameEntity& player, GameEntity& enemy);

private:
    Contexts& _contexts;
    ecs::TypedGroup<GameEntity> _enemies;
    std::vector<GameEntity*> _buffer;
    MovementConfig* _movementConfig = nullptr;
    CameraService* _cameraService = nullptr;
};

} // namespace Velmora
