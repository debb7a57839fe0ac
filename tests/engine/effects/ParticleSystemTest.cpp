/*
 * Drives particle systems and a trail through a headless engine with a fixed step of 0.1 s, so
 * that counts and expiry times can be worked out by hand. A system starts playing as soon as its
 * component is added, and tests that need a quiet start stop it first. They then change its public
 * settings, step the host and compare the particle count or the particles read back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EffectsTestSupport.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    engine::HeadlessHost host{effectstest::Config(), 0.1};
    engine::Engine& e = host.GetEngine();

    // Passing a parent nests the new object, which is what lets Play, Stop and Clear on the outer
    // system reach the inner one.
    engine::ParticleSystem& MakeSystem(const char* name, engine::Transform* parent = nullptr) {
        auto& ps = e.Scenes().CreateObject(name, parent).AddComponent<engine::ParticleSystem>();
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstAndParticlesDie) {
    auto& ps = MakeSystem("Spawn");
    ps.rateOverTime = 20;
    ps.startLifetime = 0.5f;
    ps.bursts = {{0.25f, 7}};
    ps.looping = false;
    ps.duration = 1;
    ps.Play();
    host.RunFrames(2); // 0.2 s: 4 by rate
    EXPECT_EQ(ps.ParticleCount(), 4);
    host.RunFrames(1); // the burst at 0.25 s
    // After 0.3 s the rate of 20 a second has given 6 particles and the burst adds 7. With a
    // lifetime of 0.5 s none has died yet.
    EXPECT_EQ(ps.ParticleCount(), 13);
    host.RunFrames(14); // the emission ended at 1 s, the last particles die 0.5 s later
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, StopClearAndChildrenFollowTheParent) {
    auto& parent = MakeSystem("Score");
    auto& child = MakeSystem("Sparks", &parent.GetTransform());
    // Both systems are already playing, and clearing the flags does not change that; the Stop that
    // follows does.
    parent.playOnAwake = child.playOnAwake = false;
    parent.Stop();
    parent.Play(); // with children
    host.RunFrames(3);
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_GT(child.ParticleCount(), 0);

    parent.Stop(); // emission stops, live particles go on
    // An equal count after another step needs two things: nothing new is emitted, and no particle
    // reaches the end of its life in that 0.1 s.
    int left = child.ParticleCount();
    host.RunFrames(1);
    EXPECT_EQ(child.ParticleCount(), left);
    EXPECT_TRUE(parent.IsAlive());
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_EQ(parent.ParticleCount(), 0);

    parent.Play(false); // only itself
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, PlaysWhenActivatedAndClearsWhenDeactivated) {
    auto& ps = MakeSystem("Pooled");
    EXPECT_TRUE(ps.IsPlaying()); // play on awake
    host.RunFrames(2);
    ASSERT_GT(ps.ParticleCount(), 0);
    // Deactivation both stops and empties the system, so a pooled object shows no old particles
    // when it is used again.
    ps.GetSceneObject().SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsStopped());
    ps.GetSceneObject().SetActive(true);
    EXPECT_TRUE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeReadAndWrittenBack) {
    auto& ps = MakeSystem("Fade");
    ps.playOnAwake = false;
    ps.Stop();
    ps.startColor = engine::Color(1, 0, 0, 1);
    // Emits at once, although the system is stopped and no frame runs.
    ps.Emit(3);
    std::vector<engine::Particle> buffer(2);
    EXPECT_EQ(ps.GetParticles(buffer), 2); // no more than the buffer holds
    buffer.resize(static_cast<std::size_t>(ps.ParticleCount()));
    ASSERT_EQ(ps.GetParticles(buffer), 3);
    EXPECT_EQ(buffer[0].startColor, engine::Color32(255, 0, 0, 255));
    for (auto& p : buffer)
        p.startColor.a = 128;
    // Two of the three particles are handed back. The written set replaces the live one, so the
    // third is gone.
    ps.SetParticles(buffer, 2);
    EXPECT_EQ(ps.ParticleCount(), 2);
    ps.GetParticles(buffer);
    EXPECT_EQ(ps.CurrentColor(buffer[1]), engine::Color32(255, 0, 0, 128));

    ps.colorOverLifetime = true;
    ps.colorOverLifetimeEnd = engine::Color(1, 1, 1, 0);
    // At half its lifetime the fade towards alpha 0 is half done. It scales the particle's own
    // alpha, so 128 becomes 64.
    buffer[0].remainingLifetime = buffer[0].startLifetime / 2;
    EXPECT_EQ(ps.CurrentColor(buffer[0]).a, 64);
}

TEST_F(ParticleSystemTest, LoopingSystemRepeatsItsBursts) {
    auto& ps = MakeSystem("Loop");
    ps.rateOverTime = 0;
    ps.duration = 0.5f;
    ps.startLifetime = 10;
    ps.bursts = {{0, 2}};
    // Drops whatever the automatic start set going, so that Play begins a first cycle at time 0
    // with the new settings.
    ps.Stop();
    ps.Clear();
    ps.Play();
    host.RunFrames(12); // cycles start at 0, 0.5 and 1.0 s
    // Three cycles of 2 particles make 6. The next would start at 1.5 s, after the 1.2 s run, and
    // a lifetime of 10 s keeps all of them alive.
    EXPECT_EQ(ps.ParticleCount(), 6);
}

TEST(TrailRendererTest, RecordsPointsAsItMovesAndForgetsOldOnes) {
    engine::HeadlessHost host(effectstest::Config(), 0.1);
    auto& trail = host.GetEngine().Scenes().CreateObject("Ball").AddComponent<engine::TrailRenderer>();
    trail.time = 0.35f;
    trail.minVertexDistance = 0.5f;
    engine::Transform& t = trail.GetTransform();
    for (int i = 0; i < 3; ++i) {
        // Moved before the step, so each step sees a point 1 unit from the last, beyond the
        // minimum of 0.5.
        t.SetPosition({static_cast<float>(i), 0, 0});
        host.Step();
    }
    EXPECT_EQ(trail.PositionCount(), 3);
    t.SetPosition({2.2f, 0, 0}); // too close to the last point
    host.Step();
    EXPECT_EQ(trail.PositionCount(), 3);
    host.RunFrames(2); // the first points are older than 0.35 s
    // Six steps have passed. The points from steps 1, 2 and 3 are about 0.5, 0.4 and 0.3 s old, so
    // just the last is under 0.35 s.
    EXPECT_EQ(trail.PositionCount(), 1);
    EXPECT_EQ(trail.Points().back().position, engine::Vector3(2, 0, 0));
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
}

} // namespace
