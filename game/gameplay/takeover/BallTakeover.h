#pragma once
// The transfer shared by the tackle and the capture: the ball in the owner's hands goes to the
// taker. The owner's hands empty (no notification), it is pushed with `cause` (its stack view then
// scatters the rest), the ball's object goes back to the pool, and the taker's stack gains one entry
// (replaced, so its stack view loads a ball into its empty hands). Raises a BallsTakenOver fact.

#include "game/gameplay/takeover/PushedCause.h"

namespace Velmora {

class Contexts;
class GameEntity;
class IObjectPoolService;

namespace BallTakeover {

void TakeTheBall(GameEntity& taker, GameEntity& ball, PushedCause cause, IObjectPoolService& pool, Contexts& contexts);

} // namespace BallTakeover
} // namespace Velmora
