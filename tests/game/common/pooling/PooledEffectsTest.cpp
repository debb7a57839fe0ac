// Effect behaviours of pooled objects: fading live particles out and starting / stopping particle
// systems by index.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "game/common/pooling/EmitParticles.h"
#include "game/common/pooling/FadeParticles.h"

namespace {

// Each test builds particle systems in a headless engine, attaches the behaviour under test and
// moves the host's clock on to see what becomes of the live particles. System() hands out a
// stopped, empty system with no emission rate, so particle counts come from the explicit Emit
// calls. MinAlpha and MaxAlpha bracket the current alpha of the live particles, which is how a
// fade is observed.
class PooledEffectsTest : public ::testing::Test {
protected:
    engine::ParticleSystem& System(const std::string& name, engine::SceneObject* parent = nullptr) {
        // With a parent, the new object hangs below it in the hierarchy; the EmitParticles test
        // relies on this to reach Embers through Sparks.
        auto& object = engine.Scenes().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        auto& system = object.AddComponent<engine::ParticleSystem>();
        // It woke playing when added: start from a stopped, empty system.
        system.Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
        // Longer than the 1.8 seconds the fade test runs, so a particle missing there cannot
        // simply have expired.
        system.startLifetime = 10;
        system.rateOverTime = 0;
        return system;
    }
    int MinAlpha(engine::ParticleSystem& system) {
        std::vector<engine::Particle> particles(static_cast<std::size_t>(system.ParticleCount()));
        int count = system.GetParticles(particles);
        // The value returned when nothing is alive: an empty system reads as opaque here but as
        // transparent in MaxAlpha.
        int alpha = 255;
        for (int i = 0; i < count; ++i)
            alpha = std::min<int>(alpha, system.CurrentColor(particles[i]).a);
        return alpha;
    }
    int MaxAlpha(engine::ParticleSystem& system) {
        std::vector<engine::Particle> particles(static_cast<std::size_t>(system.ParticleCount()));
        int count = system.GetParticles(particles);
        int alpha = 0;
        for (int i = 0; i < count; ++i)
            alpha = std::max<int>(alpha, system.CurrentColor(particles[i]).a);
        return alpha;
    }

    engine::HeadlessHost host;
    // Declared after host because members are initialised in declaration order.
    engine::Engine& engine = host.GetEngine();
};

TEST_F(PooledEffectsTest, FadeOutStopsEmissionAndTakesTheParticlesToTransparentOverTheFadeTime) {
    engine::ParticleSystem& system = System("Smoke");
    system.Play();
    system.Emit(3);
    auto& fade = system.GetSceneObject().AddComponent<Velmora::FadeParticles>();
    fade.fadeTime = 1;
    // The fade spans 0.25 to 1.25 seconds after FadeOut, and the checks fall at 0.2, 0.8 and 1.8.
    fade.startDelay = 0.25f;

    fade.FadeOut();
    EXPECT_FALSE(system.IsEmitting()) << "emission stops at once";
    host.RunFor(0.2);
    EXPECT_EQ(MinAlpha(system), 255) << "nothing fades during the start delay";
    // Now at 0.8, about 0.55 into the one-second fade, so alpha must lie strictly between its
    // ends.
    host.RunFor(0.6);
    int midway = MaxAlpha(system);
    EXPECT_LT(midway, 255);
    EXPECT_GT(MinAlpha(system), 0);
    host.RunFor(1.0);
    EXPECT_EQ(system.ParticleCount(), 3) << "the particles stay alive";
    EXPECT_LT(MaxAlpha(system), midway);
    EXPECT_EQ(fade.RunningRoutineCount(), 0u) << "the fade ends once its time is over";
}

TEST_F(PooledEffectsTest, FadeOutDoesNothingWhileInactiveAndEndsAtOnceWithoutParticles) {
    engine::ParticleSystem& system = System("Smoke");
    auto& fade = system.GetSceneObject().AddComponent<Velmora::FadeParticles>();
    fade.startDelay = 0;
    fade.FadeOut();
    host.Step();
    EXPECT_EQ(fade.RunningRoutineCount(), 0u) << "no live particles: finished at once";

    system.Play();
    system.Emit(2);
    // Particles are alive this time, so only the inactive object can explain why no routine
    // starts.
    system.GetSceneObject().SetActive(false);
    fade.FadeOut();
    EXPECT_EQ(fade.RunningRoutineCount(), 0u);
}

TEST_F(PooledEffectsTest, EmitParticlesActsByIndexWithChildrenAndIgnoresBadIndices) {
    engine::ParticleSystem& sparks = System("Sparks");
    engine::ParticleSystem& embers = System("Embers", &sparks.GetSceneObject());
    auto& emit = engine.Scenes().CreateObject("Emitter").AddComponent<Velmora::EmitParticles>();
    // Index 0 is usable, 1 is an empty slot, and -1 and 2 lie outside the list on either side.
    emit.particles = {&sparks, nullptr};

    for (int bad : {-1, 1, 2})
        emit.Emit(bad);
    EXPECT_FALSE(sparks.IsPlaying());

    emit.Emit(0);
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_TRUE(embers.IsPlaying()) << "children too";
    // Needed because Play alone creates nothing at rate 0; without live particles the two kinds of
    // stop would look the same.
    sparks.Emit(4);
    emit.StopEmit(0);
    EXPECT_FALSE(sparks.IsEmitting());
    EXPECT_EQ(sparks.ParticleCount(), 4) << "live particles run out on their own";
    emit.HardStopEmit(0);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

} // namespace
