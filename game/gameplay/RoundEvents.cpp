/*
 * Turns what happens in a round into small JSON objects and passes them to the one sink in _sink.
 * Each reporting method tests the sink before anything else, so the fields of the named events are
 * built only while someone listens. Goal takes its scorer from a flag, whereas Pickup and Shot
 * derive theirs from the entity through Who.
 */
#include "game/gameplay/RoundEvents.h"

#include "ecsgen/Entities.h"

namespace Velmora {
namespace {

nlohmann::json ToJson(const engine::Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

} // namespace

// The player mark is tested first, so it wins if an entity also has Enemy. Null is allowed because
// a shot may have no thrower.
const char* RoundEvents::Who(const GameEntity* character) {
    if (!character) return "none";
    if (character->isPlayer()) return "Player";
    if (character->hasEnemy()) return "Enemy";
    return "other";
}

void RoundEvents::Pickup(const GameEntity& character, std::size_t stackCount) {
    if (_sink) _sink("Pickup", {{"who", Who(&character)}, {"count", stackCount}});
}

void RoundEvents::Shot(const GameEntity* thrower, std::string_view kind, const engine::Vector3& origin) {
    if (_sink) _sink("Shot", {{"who", Who(thrower)}, {"kind", kind}, {"origin", ToJson(origin)}});
}

void RoundEvents::Goal(bool byPlayer, std::int32_t points, float distance, const std::int32_t* multiplier,
                       std::int32_t score) {
    if (!_sink) return;
    _sink("Goal", {{"who", byPlayer ? "Player" : "Enemy"},
                   {"points", points},
                   {"distance", distance},
                   {"multiplier", multiplier ? nlohmann::json(*multiplier) : nlohmann::json(nullptr)},
                   {"score", score}});
}

void RoundEvents::Haptic(std::string_view kind) {
    if (_sink) _sink("Haptic", {{"kind", kind}});
}

void RoundEvents::Write(std::string_view event, const nlohmann::json& fields) {
    if (_sink) _sink(event, fields);
}

} // namespace Velmora
