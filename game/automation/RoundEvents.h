#pragma once
// The round's lines of the automation event file. Gameplay, meta and guidance know nothing of the
// file: they raise facts (one-frame entities of the Fact context, destroyed by FactCleanupSystems)
// or leave the fact in a Game component, and this watcher writes each one the moment it happens,
// so the lines keep the order of the facts and of the other writers of the file:
//   "Pickup"     who ("Player" / "Enemy"), count (balls carried after it, hands included)  BallPicked
//   "Shot"       who, kind ("basket-magnet" / "free" / "knockout"), origin [x, y, z]        BallShot
//   "Goal"       who, points, distance, multiplier (the area's, or null), score (the
//                thrower's new one)                                                        GoalScored
//   "Tackle"     attacker, success                                  a character's StrikeAttack
//   "Takeover"   cause, from, to, balls (balls that changed owner)                   BallsTakenOver
//   "Pushed"     who, cause                                                          Pushed added
//   "GetUp"      who, from ("back" / "belly" / "rescue")                            CharacterGotUp
//   "EnemyState" state, previous                                                 EnemyStateChanged
//   "Respawn"    who                                                                EnemyRespawned
//   "Collect"    who, resource, amount                                           ResourceCollected
//   "Haptic"     kind (the pulse kind's name)                                         HapticPlayed
//   "SkinDraw"   rarity, price (coins, or "ad" for a video draw), skin                    SkinDrawn
//   "Sound"      name (the clip's), volume (it plays at), pitch                          SoundPlayed
// A tackle is the player's StrikeAttack starting (success false) or turning successful (true).
// Made only while an event file is written; without it the facts are made and destroyed unread.

#include <cstdint>
#include <vector>

#include "ecs/IGroupObserver.h"
#include "ecsgen/Contexts.h"

namespace engine {
class EventLog;
}

namespace Velmora {

enum class GetUpKind : std::int32_t;
enum class HapticFeedbcakType : std::int32_t;
enum class PushedCause : std::int32_t;
enum class ShotKind : std::int32_t;

class RoundEvents final : public ecs::IGroupObserver {
public:
    RoundEvents(Contexts& contexts, engine::EventLog& log);
    ~RoundEvents() override;
    RoundEvents(const RoundEvents&) = delete;
    RoundEvents& operator=(const RoundEvents&) = delete;

    void OnEntityAdded(ecs::Group& group, ecs::Entity* entity, int index,
                       ecs::IComponent* component) override;
    void OnEntityRemoved(ecs::Group& group, ecs::Entity* entity, int index,
                         ecs::IComponent* component) override;

    // The names the file gives to characters and to the facts' enumerations.
    static const char* Who(const GameEntity* character);
    static const char* CauseName(PushedCause cause);
    static const char* ShotKindName(ShotKind kind);
    static const char* GetUpKindName(GetUpKind kind);
    static const char* HapticName(HapticFeedbcakType kind);

private:
    void Fact(int index, ecs::IComponent* component);

    engine::EventLog& _log;
    std::vector<ecs::Group*> _facts;
    ecs::Group* _pushed = nullptr;
    ecs::Group* _strikes = nullptr;
    // A replaced StrikeAttack is told as a removal (the previous one) then an addition.
    bool _strikeReplaced = false;
    bool _strikeWasSuccess = false;
};

} // namespace Velmora
