#pragma once
// The 2D physics world. Nothing in the game has 2D bodies, so this world holds none: it keeps a
// gravity setting and a clock so that the fixed-step tree can advance it like the 3D world
// (the first of the two per step), and nothing else.

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

namespace engine {

class Physics2DWorld final : public EngineModule {
public:
    explicit Physics2DWorld(Engine& engine) {}

    Vector2 Gravity() const { return _gravity; }
    void SetGravity(const Vector2& gravity) { _gravity = gravity; }
    // Advances the (empty) world by dt seconds.
    void Simulate(float dt);
    double SimulatedTime() const { return _time; }
    long long StepCount() const { return _steps; }

private:
    Vector2 _gravity{0, -9.81f};
    double _time = 0;
    long long _steps = 0;
};

} // namespace engine
