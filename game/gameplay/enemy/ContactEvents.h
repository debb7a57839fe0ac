#pragma once
// The event-file lines of the opponent and of contact between characters, written through the
// round's events (nothing is built while nobody listens):
//   "Tackle"     attacker, success
//   "Takeover"   cause, from, to, balls (balls that changed owner)
//   "Pushed"     who, cause
//   "GetUp"      who, from ("back" / "belly" / "rescue")
//   "EnemyState" state, previous
//   "Respawn"    who

#include <cstddef>
#include <string_view>

#include "game/gameplay/enemy/EnemyState.h"
#include "game/gameplay/takeover/PushedCause.h"

namespace Velmora {

class GameEntity;
class RoundEvents;

namespace ContactEvents {

const char* CauseName(PushedCause cause);

void Tackle(RoundEvents* events, const GameEntity* attacker, bool success);
void Takeover(RoundEvents* events, PushedCause cause, const GameEntity* from, const GameEntity* to, std::size_t balls);
void Pushed(RoundEvents* events, const GameEntity* who, PushedCause cause);
void GetUp(RoundEvents* events, const GameEntity* who, std::string_view from);
void EnemyStateChanged(RoundEvents* events, EnemyState state, EnemyState previous);
void Respawn(RoundEvents* events, std::string_view who);

} // namespace ContactEvents
} // namespace Velmora
