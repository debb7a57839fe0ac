#include "game/gameplay/takeover/TakeoverSystem.h"

#include "game/gameplay/takeover/BallCaptureTakeoverSystem.h"
#include "game/gameplay/takeover/BallKnockoutReactiveSystem.h"
#include "game/gameplay/takeover/BallTackleTakeoverSystem.h"

namespace Velmora {

TakeoverSystem::TakeoverSystem(Contexts& contexts) {
    Add<BallTackleTakeoverSystem>(contexts);   // a striker's touch takes the ball in the victim's hands
    Add<BallKnockoutReactiveSystem>(contexts); // knockout balls floor the opponent
    Add<BallCaptureTakeoverSystem>(contexts);  // standing close fills the capture (TakeoverConfig switch)
}

} // namespace Velmora
