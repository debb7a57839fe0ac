/*
 * Writes the round's events from two sources: single-component groups of the Fact context, and the
 * Pushed and StrikeAttack groups of the Game context. OnEntityAdded sorts the calls by group and
 * passes facts on to Fact, which picks the line by component index. A replaced strike takes two
 * callbacks: OnEntityRemoved remembers the old component's success, and the addition that follows
 * uses it to tell whether the tackle has just turned successful. The group pointers must stay
 * valid until the destructor has detached from them.
 */
#include "game/automation/RoundEvents.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "ecsgen/Components.h"
#include "ecsgen/ComponentsLookup.h"
#include "ecsgen/Entities.h"
#include "engine/automation/EventLog.h"
#include "game/gameplay/enemy/EnemyState.h"
#include "game/gameplay/ragdoll/GetUpKind.h"
#include "game/gameplay/shooting/ShotKind.h"
#include "game/gameplay/takeover/PushedCause.h"
#include "game/meta/resources/ResourceType.h"
#include "game/meta/skins/Rarity.h"
#include "game/meta/skins/Skin.h"
#include "game/shared/HapticFeedbcakType.h"
#include "game/shared/SoundId.h"

namespace Velmora {
namespace {

using nlohmann::json;
using L = FactComponentsLookup;

json ToJson(const engine::Vector3& v) {
    return json::array({v.x, v.y, v.z});
}

// The constructor observes just these indices and Fact has a case for each. A new fact needs both:
// without the entry it is never reported, and without the case it ends in the default branch and
// writes nothing.
constexpr int Facts[] = {L::BallPicked,        L::BallShot,          L::BallsTakenOver, L::CharacterGotUp,
                         L::EnemyRespawned,    L::EnemyStateChanged, L::GoalScored,     L::HapticPlayed,
                         L::ResourceCollected, L::SkinDrawn,         L::SoundPlayed};

// Two decimals: volumes and pitches are authored to that.
double Rounded(float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0; }

} // namespace

// The player flag is tested first, so it wins over an enemy component on the same entity. Null is
// accepted and gives "none", which lets callers pass an entity reference that resolves to nothing.
const char* RoundEvents::Who(const GameEntity* character) {
    if (!character) return "none";
    if (character->isPlayer()) return "Player";
    if (character->hasEnemy()) return "Enemy";
    return "other";
}

const char* RoundEvents::CauseName(PushedCause cause) {
    // There is no default case: a value outside the listed ones drops out of the switch and is
    // written as "unknown". ShotKindName and GetUpKindName work the same way.
    switch (cause) {
    case PushedCause::CaptureAttack:
        return "CaptureAttack";
    case PushedCause::TackleAttack:
        return "TackleAttack";
    case PushedCause::Obstacle:
        return "Obstacle";
    case PushedCause::KnockoutBall:
        return "KnockoutBall";
    }
    return "unknown";
}

const char* RoundEvents::ShotKindName(ShotKind kind) {
    switch (kind) {
    case ShotKind::BasketMagnet:
        return "basket-magnet";
    case ShotKind::Free:
        return "free";
    case ShotKind::Knockout:
        return "knockout";
    }
    return "unknown";
}

const char* RoundEvents::GetUpKindName(GetUpKind kind) {
    switch (kind) {
    case GetUpKind::Back:
        return "back";
    case GetUpKind::Belly:
        return "belly";
    case GetUpKind::Rescue:
        return "rescue";
    }
    return "unknown";
}

// A value outside the list gives "None" here, not the "unknown" of the other name functions.
const char* RoundEvents::HapticName(HapticFeedbcakType kind) {
    switch (kind) {
    case HapticFeedbcakType::LightImpact:
        return "LightImpact";
    case HapticFeedbcakType::MediumImpact:
        return "MediumImpact";
    case HapticFeedbcakType::HeavyImpact:
        return "HeavyImpact";
    case HapticFeedbcakType::Success:
        return "Success";
    case HapticFeedbcakType::Failure:
        return "Failure";
    case HapticFeedbcakType::Selection:
        return "Selection";
    case HapticFeedbcakType::Warning:
        return "Warning";
    }
    return "None";
}

RoundEvents::RoundEvents(Contexts& contexts, engine::EventLog& log) : _log(log) {
    for (int index : Facts) {
        ecs::Group& group = contexts.fact.GetGroup(ecs::Matcher::AllOf({index}));
        group.AddObserver(this);
        _facts.push_back(&group);
    }
    // The two Game groups are kept by pointer for a second use besides detaching: OnEntityAdded
    // and OnEntityRemoved compare against them to know which component a call is about.
    ecs::Group& pushed = contexts.game.GetGroup(ecs::Matcher::AllOf({GameComponentsLookup::Pushed}));
    pushed.AddObserver(this);
    _pushed = &pushed;
    ecs::Group& strikes = contexts.game.GetGroup(ecs::Matcher::AllOf({GameComponentsLookup::StrikeAttack}));
    strikes.AddObserver(this);
    _strikes = &strikes;
}

RoundEvents::~RoundEvents() {
    for (ecs::Group* group : _facts)
        group->RemoveObserver(this);
    _pushed->RemoveObserver(this);
    _strikes->RemoveObserver(this);
}

void RoundEvents::OnEntityAdded(ecs::Group& group, ecs::Entity* entity, int index,
                                ecs::IComponent* component) {
    // The group is compared rather than the index, because Game and Fact number their components
    // in separate lookups and the same number may stand for different components. Each addition to
    // this group gives a line, so a Pushed that is replaced while still present is logged again.
    if (&group == _pushed) {
        _log.Write("Pushed", {{"who", Who(static_cast<GameEntity*>(entity))},
                              {"cause", CauseName(static_cast<PushedComponent*>(component)->pushedCause)}});
        return;
    }
    if (&group == _strikes) {
        // The flag is taken and cleared at once, so it applies to this one addition and can't make
        // a later, fresh strike look like a replacement.
        const bool replaced = _strikeReplaced;
        _strikeReplaced = false;
        auto* character = static_cast<GameEntity*>(entity);
        // A fresh strike is logged only when success is false. A replaced one is logged only when
        // success goes from false to true, so false to false and true to true stay silent. A
        // strike added as false, replaced as false and then as true therefore gives two lines:
        // success false, then success true.
        const bool success = static_cast<StrikeAttackComponent*>(component)->success;
        // Started (not yet successful), or turned successful.
        if (replaced ? success && !_strikeWasSuccess : !success)
            _log.Write("Tackle", {{"attacker", Who(character)}, {"success", success}});
        return;
    }
    Fact(index, component);
}

void RoundEvents::OnEntityRemoved(ecs::Group& group, ecs::Entity* entity, int index,
                                  ecs::IComponent* component) {
    // If the entity still has the component, this removal is the first half of a replacement. A
    // real removal leaves the flags alone, so the next StrikeAttack counts as a fresh one.
    if (&group != _strikes || !entity->HasComponent(index)) return;
    // One pair of flags serves all characters. That holds as long as the matching addition comes
    // right after this call, before any other strike is reported.
    _strikeReplaced = true;
    _strikeWasSuccess = static_cast<StrikeAttackComponent*>(component)->success;
}

void RoundEvents::Fact(int index, ecs::IComponent* component) {
    // Each case casts to the component of its own index without a check, so label and cast must be
    // changed together.
    switch (index) {
    case L::BallPicked: {
        auto* f = static_cast<BallPickedComponent*>(component);
        _log.Write("Pickup", {{"who", Who(f->character.Get())}, {"count", f->count}});
        return;
    }
    case L::BallShot: {
        auto* f = static_cast<BallShotComponent*>(component);
        _log.Write(
            "Shot",
            {{"who", Who(f->thrower.Get())}, {"kind", ShotKindName(f->kind)}, {"origin", ToJson(f->origin)}});
        return;
    }
    case L::GoalScored: {
        auto* f = static_cast<GoalScoredComponent*>(component);
        _log.Write("Goal", {{"who", f->byPlayer ? "Player" : "Enemy"},
                            {"points", f->points},
                            {"distance", f->distance},
                            {"multiplier", f->multiplied ? json(f->points) : json(nullptr)},
                            {"score", f->score}});
        return;
    }
    case L::BallsTakenOver: {
        auto* f = static_cast<BallsTakenOverComponent*>(component);
        _log.Write("Takeover", {{"cause", CauseName(f->cause)},
                                {"from", Who(f->from.Get())},
                                {"to", Who(f->to.Get())},
                                {"balls", f->balls}});
        return;
    }
    case L::CharacterGotUp: {
        auto* f = static_cast<CharacterGotUpComponent*>(component);
        _log.Write("GetUp", {{"who", Who(f->character.Get())}, {"from", GetUpKindName(f->kind)}});
        return;
    }
    case L::EnemyStateChanged: {
        auto* f = static_cast<EnemyStateChangedComponent*>(component);
        _log.Write("EnemyState",
                   {{"state", EnemyStateName(f->state)}, {"previous", EnemyStateName(f->previous)}});
        return;
    }
    case L::EnemyRespawned:
        // The line is fixed text and takes nothing from the component.
        _log.Write("Respawn", {{"who", "Enemy"}});
        return;
    case L::ResourceCollected: {
        auto* f = static_cast<ResourceCollectedComponent*>(component);
        _log.Write("Collect", {{"who", Who(f->collector.Get())},
                               {"resource", ResourceTypeName(f->resource)},
                               {"amount", f->amount}});
        return;
    }
    case L::HapticPlayed:
        _log.Write("Haptic", {{"kind", HapticName(static_cast<HapticPlayedComponent*>(component)->kind)}});
        return;
    case L::SkinDrawn: {
        auto* f = static_cast<SkinDrawnComponent*>(component);
        // A negative price marks a draw paid with a video, so -1 is written as "ad" while 0
        // remains the number 0. A missing skin becomes an empty name.
        _log.Write("SkinDraw", {{"rarity", RarityName(f->rarity)},
                                {"price", f->price < 0 ? json("ad") : json(f->price)},
                                {"skin", f->skin ? f->skin->Name() : ""}});
        return;
    }
    case L::SoundPlayed: {
        auto* f = static_cast<SoundPlayedComponent*>(component);
        // Rounding is done in double, which also drops the float's tail: 0.8f widens to about
        // 0.80000001, becomes 80 after scaling and rounding, and is written as 0.8.
        _log.Write("Sound", {{"name", SoundName(f->sound)}, {"volume", Rounded(f->volume)}, {"pitch", Rounded(f->pitch)}});
        return;
    }
    default:
        return;
    }
}

} // namespace Velmora
