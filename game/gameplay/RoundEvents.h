#pragma once
// What happens in a round, told to whoever watches (the automation event file): pickups, shots,
// goals and haptic pulses. One per engine (an engine module), so the automation session and the
// game's systems meet without knowing each other. With no sink set nothing is built or written.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

namespace Velmora {

class GameEntity;

class RoundEvents final : public engine::EngineModule {
public:
    using Sink = std::function<void(std::string_view event, const nlohmann::json& fields)>;

    explicit RoundEvents(engine::Engine&) {}

    void SetSink(Sink sink) { _sink = std::move(sink); }
    bool HasSink() const { return static_cast<bool>(_sink); }

    // "Pickup": who ("Player" / "Enemy"), count (balls carried after it, hands included).
    void Pickup(const GameEntity& character, std::size_t stackCount);
    // "Shot": who, kind ("basket-magnet", "free", "knockout"), origin [x, y, z].
    void Shot(const GameEntity* thrower, std::string_view kind, const engine::Vector3& origin);
    // "Goal": who, points, distance, multiplier (the area's, or null), score (the thrower's new one).
    void Goal(bool byPlayer, std::int32_t points, float distance, const std::int32_t* multiplier, std::int32_t score);
    // "Haptic": kind (the pulse kind's name).
    void Haptic(std::string_view kind);
    // Any other event (snapshots).
    void Write(std::string_view event, const nlohmann::json& fields);

    static const char* Who(const GameEntity* character);

private:
    Sink _sink;
};

} // namespace Velmora
