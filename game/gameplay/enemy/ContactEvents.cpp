/*
 * Turns contact and opponent events into named records of key and value pairs and hands them to
 * RoundEvents. The writers check for a null events pointer and for a sink themselves, so callers
 * can pass their pointer as it is.
 */
#include "game/gameplay/enemy/ContactEvents.h"

#include "game/gameplay/RoundEvents.h"

namespace Velmora::ContactEvents {

// These strings end up in the written events, so renaming one changes what their readers see. The
// switch has no default, which lets a compiler warn about a cause that was not added; a value
// outside the enumeration gives "unknown".
const char* CauseName(PushedCause cause) {
    switch (cause) {
    case PushedCause::CaptureAttack: return "CaptureAttack";
    case PushedCause::TackleAttack: return "TackleAttack";
    case PushedCause::Obstacle: return "Obstacle";
    case PushedCause::KnockoutBall: return "KnockoutBall";
    }
    return "unknown";
}

void Tackle(RoundEvents* events, const GameEntity* attacker, bool success) {
    if (events && events->HasSink())
        events->Write("Tackle", {{"attacker", RoundEvents::Who(attacker)}, {"success", success}});
}

void Takeover(RoundEvents* events, PushedCause cause, const GameEntity* from, const GameEntity* to, std::size_t balls) {
    if (events && events->HasSink())
        events->Write("Takeover", {{"cause", CauseName(cause)},
                                   {"from", RoundEvents::Who(from)},
                                   {"to", RoundEvents::Who(to)},
                                   {"balls", balls}});
}

void Pushed(RoundEvents* events, const GameEntity* who, PushedCause cause) {
    if (events && events->HasSink())
        events->Write("Pushed", {{"who", RoundEvents::Who(who)}, {"cause", CauseName(cause)}});
}

void GetUp(RoundEvents* events, const GameEntity* who, std::string_view from) {
    if (events && events->HasSink()) events->Write("GetUp", {{"who", RoundEvents::Who(who)}, {"from", from}});
}

// The new state comes before the previous one. Both have the same type, so swapped arguments would
// still compile.
void EnemyStateChanged(RoundEvents* events, EnemyState state, EnemyState previous) {
    if (events && events->HasSink())
        events->Write("EnemyState", {{"state", EnemyStateName(state)}, {"previous", EnemyStateName(previous)}});
}

// Takes a name instead of an entity, and writes it as passed.
void Respawn(RoundEvents* events, std::string_view who) {
    if (events && events->HasSink()) events->Write("Respawn", {{"who", who}});
}

} // namespace Velmora::ContactEvents
